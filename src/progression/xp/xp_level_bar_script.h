#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The XP screen's bar. From its first frame it raises the menu XP level by one, if that is due and the ride was won.
class XpLevelBarScript final : public Behaviour {
public:
    /// The level has risen, and the bar has finished showing it.
    static inline Event<> OnUpgradeXPEvent;

    std::vector<Ref<ui::Image>> fillBars;  // all filled together
    Ref<ui::Text> xpLevelText;             // its object carries the tween of a level-up
    Ref<ui::Button> onwardButton;          // optional; unusable during a rise, so that its reward is not passed by

private:
    void onStart() override;
    void onDisable() override;

    Routine levelUp();
    void showLevel();
    void allowOnward(bool allowed);
    void raiseLevel();

    bool risePending_ = false;  // a rise has begun and the level is not yet raised
};

}  // namespace pellion
