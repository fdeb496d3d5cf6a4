/*
 * Keeps the level cards, the Play button and the game's current level in step. `OnSelectedLevel`
 * is the central refresh: it stores the level, then resets the cards from the count of unlocked
 * levels, which `SetAllLocked` reads anew from the game. A finished video runs `UnlockNextLevel`,
 * which refreshes once for the level won and again for the one after it. Stars and scrolling are
 * not part of that refresh, so callers update them separately.
 */
#include "menus/highway/level_selection_ui_handler.h"

#include "core/global_game_manager.h"
#include "engine/tween/transform_tweens.h"
#include "menus/highway/level_button_ui_handler.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

constexpr int fewestLevelsToScroll = 5;
constexpr float scrollDelay = 0.5f;  // seconds
constexpr float scrollTime = 1;

}  // namespace

void LevelSelectionUIHandler::onStart()
{
    TornelAdsHelperClass::LoadRewardedVideo();
}

void LevelSelectionUIHandler::onEnable()
{
    whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] { UnlockNextLevel(); });
    OnSelectedLevel(game().GetTotalUnlockedLevelOfCurrentEnvironment() - 1);
    UpdateStars();

    // The row may have been left scrolled, in another environment.
    levelContainer->setLocalPosition({0, levelContainer->localPosition().y, 0});
    horizontalScroll->setValue(0);
    callAfter("UpdateScroll", scrollDelay, [this] { UpdateScroll(); });
}

void LevelSelectionUIHandler::onDisable()
{
    totalLevelsUnlocked = 1;
    stopScrolling();
}

void LevelSelectionUIHandler::OnSelectedLevel(int i)
{
    GlobalGameManager& manager = game();
    manager.levelDetails = manager.levelData.GetLevelDetailsByID(i);
    // Must be stored before `SetAllLocked`, which looks the details up by it and refreshes the
    // count that the Play button is checked against. The selection comes last because "UNLOCKED"
    // would write over "SELECTED".
    manager.globalGameData.currentLevel = i;
    ResetAllSelected();
    SetAllLocked();
    SetAllUnlockedUI();
    playButton->setActive(i < totalLevelsUnlocked);
    SetSelected(i);
}

void LevelSelectionUIHandler::UnlockNextLevel()
{
    GlobalGameManager& manager = game();
    const int lastLevel = manager.globalGameData.totalLevels - 1;
    const int lastUnlocked = manager.GetTotalUnlockedLevelOfCurrentEnvironment() - 1;
    // With 3 levels unlocked, `lastUnlocked` is 2: a selected level 1 counts as won itself, while
    // a selected level 5 is still locked and level 2 counts instead.
    const int won = std::min(levelDetails->levelID, lastUnlocked);

    OnSelectedLevel(won);
    if (won == lastUnlocked)
        levelDetails->isUnlocked = true;
    manager.UnlockNextLevel(manager.GetSelectedEnvironment());
    if (manager.CanUpgradeXP()) {
        manager.UpgradeXP();
        OnNewLevelUnlockedEvent.raise();
    }
    UpdateStars();
    // Refreshes the cards now that the count may have grown. After the last of 10 levels, min(10,
    // 9) keeps level 9 selected.
    OnSelectedLevel(std::min(won + 1, lastLevel));
    UpdateScroll();
    manager.SaveData();
}

const std::vector<ui::Sprite>& LevelSelectionUIHandler::picturesOf(CurrentStageype environment) const
{
    // The beach's list has no fallback: it needs a picture for each button, or `at` throws in
    // `SetAllLocked`.
    if (environment == CurrentStageype::BEACH)
        return levelSprites;
    if (environment == CurrentStageype::DESERT && !wildWestSprites.empty())
        return wildWestSprites;
    if (environment == CurrentStageype::SNOW && !winterlandSprites.empty())
        return winterlandSprites;
    return cityLevelSprites;
}

void LevelSelectionUIHandler::SetAllLocked()
{
    GlobalGameManager& manager = game();
    levelDetails = manager.levelData.GetLevelDetailsByID(manager.globalGameData.currentLevel);
    totalLevelsUnlocked = manager.GetTotalUnlockedLevelOfCurrentEnvironment();

    const auto& pictures = picturesOf(manager.GetSelectedEnvironment());
    for (int i = 0; i < std::ssize(levelButtons); ++i) {
        LevelButtonUIHandler& button = *levelButtons[i];
        button.dayNight->sprite = pictures.at(i);
        button.SetLock(levelLockedSprites.at(i));
        button.SetText("LOCKED");
        button.SetText(i + 1);
    }
}

void LevelSelectionUIHandler::SetAllUnlockedUI()
{
    const int totalLevels = globalProgress().totalLevels;
    for (int i = 0; i < std::ssize(levelButtons); ++i) {
        if (i < totalLevelsUnlocked)
            levelButtons[i]->SetText("UNLOCKED");
        // With 3 unlocked, the card at index 3 alone offers a video; once all levels are unlocked,
        // none does.
        levelButtons[i]->watchVideoButton->object().setActive(i == totalLevelsUnlocked && i < totalLevels);
    }
    if (MainMenuManagerDunle::instance)
        MainMenuManagerDunle::instance->RefreshHUD();
}

void LevelSelectionUIHandler::UpdateStars()
{
    GlobalGameManager& manager = game();
    for (int i = 0; i < manager.globalGameData.totalLevels; ++i) {
        const bool won = manager.levelData.isLevelWon(manager.GetSelectedEnvironment(), i);
        levelButtons.at(i)->SetStarsSprite(won ? yellowStarSprite : silverStarSprite);
    }
}

void LevelSelectionUIHandler::UpdateScroll()
{
    if (totalLevelsUnlocked >= fewestLevelsToScroll)
        scrollTo(totalLevelsUnlocked - 1, scrollTime);
}

void LevelSelectionUIHandler::stopScrolling()
{
    // Dropping the delayed call as well keeps it from moving the row after the screen is hidden or
    // a newer scroll has begun.
    cancelCalls("UpdateScroll");
    if (levelContainer)
        killTweens(*levelContainer);
}

void LevelSelectionUIHandler::scrollTo(int level, float duration)
{
    stopScrolling();
    const float window = ui::sizeOf(*levelContainer->parent()).x;
    // Zero for a row narrower than its window, which then stays at the start.
    const float furthest = std::max(ui::sizeOf(*levelContainer).x - window, 0.0f);
    const float middleOfLevel = levelItem->size.x * (static_cast<float>(level) + 0.5f);

    Vec3 place = levelContainer->localPosition();
    // With a window of 1000, a row of 2400 and places of 300, level 4 has its middle at 1350 and
    // moves the row to -850. Level 0 is held at 0, and level 7 at -1400 instead of -1750.
    place.x = -clamp(middleOfLevel - window / 2, 0, furthest);
    tweenLocalPosition(*levelContainer, place, duration);  // the scroll bar follows the row
}

void LevelSelectionUIHandler::ResetAllSelected()
{
    for (const auto& button : levelButtons)
        button->SetSelected(false);
}

void LevelSelectionUIHandler::SetSelected(int i)
{
    levelButtons.at(i)->SetSelected(true);
}

}  // namespace pellion
