#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace pellion {

class LevelButtonUIHandler;

/// The screen that chooses a career level of the selected environment. While it is shown, a rewarded video counts
/// as a win.
class LevelSelectionUIHandler final : public Behaviour {
public:
    /// A video has also raised the menu XP level.
    static inline Event<> OnNewLevelUnlockedEvent;

    std::vector<Ref<LevelButtonUIHandler>> levelButtons;  // in level order
    ui::Sprite yellowStarSprite;                          // of a won level
    ui::Sprite silverStarSprite;

    // One picture for each button. The city's serve an environment that has none of its own.
    std::vector<ui::Sprite> levelSprites;  // the beach's
    std::vector<ui::Sprite> cityLevelSprites;
    std::vector<ui::Sprite> wildWestSprites;
    std::vector<ui::Sprite> winterlandSprites;
    std::vector<ui::Sprite> levelLockedSprites;

    Ref<SceneObject> playButton;      // shown only for an unlocked level
    Ref<SceneObject> levelContainer;  // the row; its parent is the window onto it
    Ref<ui::Rect> levelItem;          // one place in the row
    Ref<ui::ScrollBar> horizontalScroll;

    // As of the last refresh.
    int totalLevelsUnlocked = 1;
    LevelDetailsPtr levelDetails;

    void OnSelectedLevel(int i);
    /// Counts the selected level as won, or the last unlocked one if that comes first, and selects the next.
    void UnlockNextLevel();

    void SetAllLocked();
    void SetAllUnlockedUI();
    void UpdateStars();
    /// Scrolls to the last unlocked level, once that is too far along to be seen.
    void UpdateScroll();
    /// Brings a level to the middle, as far as the row's ends allow.
    void scrollTo(int level, float duration);
    void stopScrolling();
    void ResetAllSelected();
    void SetSelected(int i);

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    const std::vector<ui::Sprite>& picturesOf(CurrentStageype environment) const;
};

}  // namespace pellion
