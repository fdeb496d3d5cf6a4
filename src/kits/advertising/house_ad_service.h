#pragma once

#include "kits/advertising/house_ad_views.h"

namespace pellion {

/// An advertising service that needs no network: it shows our own cards in turn. A slot whose unit id is empty has
/// no fill.
class HouseAdService final : public AdService {
public:
    std::vector<HouseCard> cards;
    Ref<FullScreenAdView> fullScreenView;
    Ref<BannerAdView> bannerView;

    void begin() override { begun_ = true; }
    std::unique_ptr<Advert> createBanner(const std::string& unit, BannerSize size, AdPosition position) override;
    std::unique_ptr<Advert> createInterstitial(const std::string& unit) override;
    std::unique_ptr<Advert> createRewarded(const std::string& unit) override;

private:
    class HouseAdvert;
    class Banner;
    class FullScreenAdvert;

    struct Report {
        Ref<Advert> advert;
        std::function<void()> deliver;
    };

    void onUpdate() override;
    /// Reports wait for the next frame step, and are dropped with their advert.
    void report(Advert& advert, std::function<void()> deliver);
    const HouseCard& nextCard();

    std::vector<Report> reports_;
    std::size_t cardsShown_ = 0;
    bool begun_ = false;
};

}  // namespace pellion
