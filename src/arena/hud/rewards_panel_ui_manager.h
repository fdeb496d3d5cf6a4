#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Fills the level-end panel: the XP level and its bar, and then the match's figures one after another.
class RewardsPanelUIManager final : public Behaviour {
public:
    Ref<ui::Text> xpLevelText;
    std::vector<Ref<ui::Image>> XpLoading;  // the first two are filled alike
    Ref<ui::Text> TotalXp;
    Ref<ui::Text> FlagText;
    Ref<ui::Text> enemiesKilledText;
    Ref<ui::Text> GoalText;
    Ref<ui::Text> positionText;
    Ref<ui::Text> totalScore;
    Ref<ui::Text> XpGainedText;  // not written

    /// After a level-up the bar fills whole, and then the HUD shows its XP popup.
    void UpodateUI(int perviousLevel, int newLevel);
    /// The same figures, with the level and the bar set at once.
    void OnvcEnable();

private:
    void showLevelUp(int from, int to);
    void countUp(std::size_t figure);
};

}  // namespace pellion
