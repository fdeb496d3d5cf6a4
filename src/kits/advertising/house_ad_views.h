#pragma once

#include "engine/ui/sprite.h"
#include "kits/advertising/ad_service.h"

namespace pellion {

namespace ui {
class Group;
class Image;
class Text;
}  // namespace ui

/// One of our own adverts.
struct HouseCard {
    ui::Sprite picture;
    std::string slogan;  // stands in for the picture on a thin banner
};

/// Fills the screen with a card for a few seconds. Its object is hidden in between.
class FullScreenAdView final : public Behaviour {
public:
    Ref<ui::Image> picture;
    Ref<ui::Image> progress;
    Ref<ui::Text> countdown;
    float duration = 5;  // seconds

    struct Showing {
        HouseCard card;
        bool rewarded = false;
        bool holdsGame = false;
        std::function<void(bool watchedToTheEnd)> onClosed;
    };

    bool isOpen() const { return object().isActive(); }
    void open(Showing showing);
    void close();

private:
    void onUpdate() override;
    void refresh();

    Showing showing_;
    float elapsed_ = 0;  // seconds
    bool soundWasPaused_ = false;
};

/// Shows one banner at a time, and fades from sight while it would lie over a control.
class BannerAdView final : public Behaviour {
public:
    Ref<ui::Group> group;
    Ref<ui::Image> picture;  // of a rectangle
    Ref<ui::Text> slogan;    // of any other banner

    void show(const Advert& banner, const HouseCard& card, BannerSize size, AdPosition position);
    /// Does nothing while another banner is showing.
    void hide(const Advert& banner);

private:
    void onLateUpdate() override;
    bool wouldCoverAControl() const;

    Ref<const Advert> banner_;
};

}  // namespace pellion
