/*
 * Draws one level's card as the level screen directs, and lets its video button ask for a rewarded
 * ad. The card does not handle the reward: the level screen listens for the completed video and
 * unlocks the level.
 */
#include "menus/highway/level_button_ui_handler.h"

#include "engine/base/number_text.h"
#include "menus/highway/level_selection_ui_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void LevelButtonUIHandler::onStart()
{
    levelSelection = object().getInParents<LevelSelectionUIHandler>();
    levelButton = object().get<ui::Button>();
    watchVideoButton->onClick.add(*this, [] {
        // Without a video ready, a tap starts loading one and shows nothing; a later tap can show
        // it.
        if (TornelAdsHelperClass::IsRewardedAvailable())
            TornelAdsHelperClass::ShowRewardedVideo();
        else
            TornelAdsHelperClass::LoadRewardedVideo();
    });
}

void LevelButtonUIHandler::SetSelected(bool val)
{
    // Deselecting leaves the text alone, so a caller must write "LOCKED" or "UNLOCKED" again to
    // replace "SELECTED".
    selected->object().setActive(val);
    if (val)
        SetText("SELECTED");
}

void LevelButtonUIHandler::SetText(std::string_view textValue)
{
    text->text = textValue;
    if (textValue == "LOCKED") {
        showLocks(true);
    } else if (textValue == "UNLOCKED") {
        showLocks(false);
        watchVideoButton->object().hide();
        // Not through `levelButton`: the screen first fills its cards before they have started.
        object().get<ui::Button>()->usable = true;
    }
}

void LevelButtonUIHandler::SetText(int index)
{
    levelNumberText->text = "LEVEL " + toText(index);
}

void LevelButtonUIHandler::showLocks(bool locked)
{
    text->object().child(0).setActive(locked);
    lockedUnlocked->object().setActive(locked);
}

void LevelButtonUIHandler::SetStarsSprite(const ui::Sprite& newSprite)
{
    for (const auto& star : stars)
        star->sprite = newSprite;
}

void LevelButtonUIHandler::UnlockLevel()
{
    levelSelection->UnlockNextLevel();
}

}  // namespace pellion
