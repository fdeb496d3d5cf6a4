/*
 * Grants the rewards of the menu XP levels and presents the newest. onStart and both events go
 * through grantDueRewards, which claims, applies and saves what is due. An XP upgrade then opens
 * the panel after a delay, while a newly unlocked level only fills it in unseen. From the panel
 * the player rides on or goes to what the reward opened. MessageButtonClicked is a separate way
 * in, which first has the results screen close.
 */
#include "progression/rewards/unlock_manager_based_on_xp_level.h"

#include "core/global_game_manager.h"
#include "devtools/debug_utility.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/highway/level_selection_ui_handler.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "progression/results/next_ride.h"
#include "progression/rewards/reward_effects.h"
#include "progression/xp/xp_level_bar_script.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_handler.h"

namespace pellion {
namespace {

constexpr int firstRewardedLevel = 2;
constexpr float popupDelay = 1;  // seconds

MainMenuManagerDunle& menu()
{
    return *MainMenuManagerDunle::instance;
}

PN_Reward* rewardOfLevel(int level)
{
    // Rewards begin at level 2, so level 2 has index 0 and level 5 has index 3. Callers must
    // expect null, as an environment may have no list.
    RewardsBasedOnEnvironment* list = game().GetCurrentEnvironmentRewards();
    return list ? list->GetRewardByIndex(level - firstRewardedLevel) : nullptr;
}

/// The bike or rider that shows the reward off; null for one that has a picture.
const Template* displayOf(const PN_Reward& reward)
{
    const RewardsFactory& factory = globalProgress().rewardsFactory;
    switch (reward.rewardType) {
    case RewardType::BIKE:
    case RewardType::BIKESKIN: return &factory.bikes.at(reward.bikeIndex);
    case RewardType::RIDERSKIN: return &factory.rider;
    default: return nullptr;
    }
}

void logLevelCleared()
{
    // The XP level has already risen by now, so at level 5 this reports level 4.
    DebugUtility::DebugLog("Level " + toText(game().GetCurrentXPLevel() - 1) + " was Cleared");
}

}  // namespace

void UnlockManagerBasedOnXpLevel::onEnable()
{
    whileEnabled(XpLevelBarScript::OnUpgradeXPEvent, [this] { UpdateUnlocking(); });
    whileEnabled(LevelSelectionUIHandler::OnNewLevelUnlockedEvent, [this] { UpdateUnlockingButNotEnablePanel(); });
}

void UnlockManagerBasedOnXpLevel::onStart()
{
    okButton->onClick.add(*this, [this] { LoadGameplayScene(); });
    laterButton->onClick.add(*this, [this] { LoadGameplayScene(); });
    // Catches up on rewards that were earned but not claimed. The result is ignored, so no panel
    // opens.
    grantDueRewards();
}

const PN_Reward* UnlockManagerBasedOnXpLevel::grantDueRewards()
{
    currentLevel = game().GetCurrentXPLevel();
    const PN_Reward* newest = nullptr;
    // Starts from the first rewarded level each time, so a rise of several levels at once, or a
    // gap left earlier, is still made good.
    for (int level = firstRewardedLevel; level <= currentLevel; ++level) {
        PN_Reward* reward = rewardOfLevel(level);
        if (!reward || reward->isClaimed)
            continue;
        reward->isClaimed = true;
        applyReward(*reward);
        newest = reward;
    }
    // One save after the loop covers the claims and their effects together.
    if (newest)
        game().SaveData();
    // Only a reward of the current level is worth presenting. At level 5, with level 3 unclaimed
    // and level 5 claimed, the reward of 3 is granted and saved but null is returned.
    return newest == rewardOfLevel(currentLevel) ? newest : nullptr;
}

void UnlockManagerBasedOnXpLevel::UpdateUnlocking()
{
    if (!grantDueRewards())
        return;
    TornelAdsHandler::ShowTopSmartBanner(0);
    // The panel looks its reward up again through currentLevel, so no pointer has to last through
    // the delay.
    callAfter("EnablePanel", popupDelay, [this] { EnablePanel(); });
}

void UnlockManagerBasedOnXpLevel::UpdateUnlockingButNotEnablePanel()
{
    if (const PN_Reward* reward = grantDueRewards())
        EnableRewardPanel(*reward, false);
}

void UnlockManagerBasedOnXpLevel::EnablePanel()
{
    const PN_Reward* reward = rewardOfLevel(currentLevel);
    if (!reward)
        return;
    EnableRewardPanel(*reward, true);
    menu().mainMenuUI.xpLevelManager->hide();
}

void UnlockManagerBasedOnXpLevel::EnableRewardPanel(const PN_Reward& reward, bool enableUI)
{
    // Repeats what grantDueRewards has just done, so anything added to applyReward must bear being
    // run twice.
    applyReward(reward);
    rewardText->text = reward.rewardText;
    showPrize(reward, enableUI);

    const bool opensSomething =
        reward.rewardType == RewardType::ENVIRONMENT || reward.rewardType == RewardType::GAMEMODE;
    // OK stands alone, while Play Now and Later come as a pair for a reward that opens somewhere
    // to go.
    EnableOkButton(!opensSomething);
    if (opensSomething)
        offerToPlay(reward, enableUI);

    rewardPanel->setActive(enableUI);
    rewardText->object().setActive(enableUI);
}

void UnlockManagerBasedOnXpLevel::showPrize(const PN_Reward& reward, bool enableUI)
{
    const Template* display = displayOf(reward);
    // A reward is shown either as a model or as a picture. The model is copied only when the panel
    // will be visible, so filling it in unseen leaves no copy in the scene.
    rewardImage->object().setActive(!display);
    if (!display)
        rewardImage->sprite = game().GetCurrentEnvironmentRewards()->GetRewardSprite(reward);
    else if (enableUI)
        InstantiateObject(*display, reward);

    const bool isEngine = reward.rewardType == RewardType::ENGINE;
    engineUpgradeText->object().setActive(isEngine);
    if (isEngine)
        engineUpgradeText->text = "+ " + toText(reward.engineUpgradeValue) + "KM/H";
}

void UnlockManagerBasedOnXpLevel::offerToPlay(const PN_Reward& reward, bool enableUI)
{
    // Removes the handler of an earlier reward first; otherwise one press would act on both.
    playNowButton->onClick.remove(*this);
    if (!enableUI)
        return;
    // The reward is captured by value, so the handler does not depend on the caller's reference
    // when it is pressed later.
    playNowButton->onClick.add(*this, [this, reward] {
        GlobalGameDataAsset& progress = globalProgress();
        if (reward.rewardType == RewardType::ENVIRONMENT) {
            progress.selectedEnvironment = reward.stageToUnlock;
            // currentLevel counts within the selected environment, so a new environment starts
            // from its first level.
            progress.currentLevel = 0;
            NavigateToEnvironmentSelection();
            return;
        }
        // A reward that names no mode keeps the current one, and the selection opens all the same.
        if (reward.gameModeToUnlock != SelectedMainModeType::NONE)
            progress.selectedGameMode = reward.gameModeToUnlock;
        NavigatetoMainModeSelection();
    });
}

void UnlockManagerBasedOnXpLevel::EnableOkButton(bool enable)
{
    okButton->object().setActive(enable);
    playNowButton->object().setActive(!enable);
    laterButton->object().setActive(!enable);
}

void UnlockManagerBasedOnXpLevel::InstantiateObject(const Template& display, const PN_Reward& reward)
{
    SceneObject& copy = instantiate(display, rewardInstantiatePoint);
    // Placed relative to the instantiate point. Without an offset of its own the copy sits exactly
    // on it, and its rotation is cleared as well.
    copy.setLocalPosition(reward.applyPositionOffset ? reward.positionOffset : Vec3(0));
    copy.setLocalEuler(Vec3(0));
}

void UnlockManagerBasedOnXpLevel::LoadGameplayScene()
{
    rewardPanel->hide();  // its display would be drawn over the loading screen
    // Serves both OK and Later. The reward has been claimed by then, so choosing Later loses
    // nothing.
    rideCurrentLevel();
    DebugUtility::DebugLog("Gameplay Loaded");
    logLevelCleared();
}

void UnlockManagerBasedOnXpLevel::NavigateToEnvironmentSelection()
{
    rewardPanel->hide();
    game().NavigateToEnvironmentSelection();
}

void UnlockManagerBasedOnXpLevel::NavigatetoMainModeSelection()
{
    // This advert comes at even XP levels, in turn with the one rideCurrentLevel shows at odd
    // ones.
    if (!IsCurrentLevelEven())
        CustomAdsManager::ShowCPAd();
    openMenuScreen("GarageNext");
}

void UnlockManagerBasedOnXpLevel::NavigatetoModeSelection()
{
    openMenuScreen("EnvNext");
}

void UnlockManagerBasedOnXpLevel::LoadGarage()
{
    game().garageData.SetCurrentBikeToNewUnlockedBike();
    openMenuScreen("Garage");

    ui::Button& next = *menu().mainMenuUI.garageNextButton;
    // Drops the listeners of other owners too, so that Next goes on to the levels and not also to
    // its usual step.
    next.onClick.clear();
    next.onClick.add(*this, [] { menu().ButtonClicked("LevelNext"); });
}

void UnlockManagerBasedOnXpLevel::openMenuScreen(std::string_view buttonName)
{
    rewardPanel->hide();
    game().loadGameplayAfterGameOver = false;
    menu().EnableAllCanvases(true);
    // The canvases come first, then the main menu is hidden, and the named command opens its
    // screen last, on top of that state.
    menu().mainMenuUI.mainMenu->hide();
    menu().ButtonClicked(buttonName);
}

void UnlockManagerBasedOnXpLevel::MessageButtonClicked(MessageButtonType buttonType)
{
    // Raised first: MainMenuMissionUI answers by closing the results and hiding the main menu,
    // which must be done before the chosen screen opens.
    DisableMissionCompleteUIEvent.raise();
    switch (buttonType) {
    case MessageButtonType::PLAYNEWENVIRONMENT: NavigateToEnvironmentSelection(); break;
    case MessageButtonType::PLAYNEWMODE: NavigatetoModeSelection(); break;
    case MessageButtonType::PLAYNEWBIKE: LoadGarage(); break;
    }
}

bool UnlockManagerBasedOnXpLevel::IsCurrentLevelEven()
{
    // Asking also writes a log entry, so each call leaves one. The answer is true at odd levels,
    // such as 3.
    logLevelCleared();
    return isMenuXpLevelOdd();
}

}  // namespace pellion
