#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

class LevelSelectionUIHandler;

/// One level's card on the level screen.
class LevelButtonUIHandler final : public Behaviour {
public:
    Ref<ui::Image> lockedUnlocked;  // the lock
    Ref<ui::Image> dayNight;        // the level's picture
    Ref<ui::Image> selected;
    Ref<ui::Text> text;  // the state; its first child is a lock decoration
    Ref<ui::Text> levelNumberText;
    std::vector<Ref<ui::Image>> stars;
    Ref<ui::Button> watchVideoButton;

    // Taken in the first frame.
    Ref<ui::Button> levelButton;
    Ref<LevelSelectionUIHandler> levelSelection;

    void SetSelected(bool val);
    /// "LOCKED" and "UNLOCKED" also put up and take down the locks.
    void SetText(std::string_view textValue);
    void SetText(int index);
    void SetLock(const ui::Sprite& sprite) { lockedUnlocked->sprite = sprite; }
    void SetStarsSprite(const ui::Sprite& newSprite);
    void UnlockLevel();

private:
    void onStart() override;

    void showLocks(bool locked);
};

}  // namespace pellion
