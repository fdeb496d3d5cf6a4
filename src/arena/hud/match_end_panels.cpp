// The HUD's way from the end of a match to the next scene: message, rate prompt, results and popups.
#include "arena/ai/kesto_ai_manager.h"
#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/hud/rewards_panel_ui_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/base/number_text.h"
#include "engine/net/links.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "kits/indicators/off_screen_indicator.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/widgets/global_gift_manager.h"
#include "progression/unlocks/vehicle_ui_unlocking_manager.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

// Only the key's presence is asked for, so the value stored under it does not matter.
constexpr char ratedKey[] = "Rated";

// Steps of the success screen.
constexpr int xpPopupStep = 1;
constexpr int bikePopupStep = 2;
// The number only has to differ from the two popup steps. The starting value 0 is handled in the
// same way.
constexpr int resultsStep = 3;

}  // namespace

// Closes the match, clears the riders and the HUD, and then forks. A tutorial match goes straight
// to the XP popup or the results; any other first shows a message, whose answer leads to
// `answerGameOver`.
void KestoGamePlayUIManager::showGameOverPanel(bool isSuccess)
{
    if (std::exchange(isOver_, true))
        return;
    KestoGameManager::instance->close();
    // What is left in the bike's tank goes back to the store before the scene is left.
    PlayerSpawnManager::instance->refundNitro();
    if (const auto riders = KestoAiManager::instance)
        riders->destroyAllAi();
    // An offer or the pause may have left time stopped or slowed, and the panels to come should
    // run at full speed.
    Time::setScale(1);
    playHud->hide();
    if (livesPanel)
        livesPanel->hide();
    if (const auto indicator = OffScreenIndicator::instance)
        indicator->canvas->hide();

    const auto game = GlobalGameManager::Instance();
    if (game->isTutorialLevel) {
        // With a level gained the popup comes first, and the results follow from
        // `successHomeButtonPressed`.
        if (profile().isXpLevelUpgraded())
            SetUpdateTheLevel();
        else
            showLevelEndBanterPanel(isSuccess);
        game->tutorialCompleted();
        return;
    }

    const char* verdict = isSuccess ? "Congratulations ! \n You Won The Game. " : "You Lost \n Better Luck Next Time !";
    // The callback ignores which button was pressed, so both lead on. The verdict travels in the
    // capture.
    YalMessagingSystem::instance->showPanelWithFallBack("Panel_Ok_Cross", {}, "GAME FINISHED", verdict, -1,
                                                        ShowAnimationType::none,
                                                        [this, isSuccess](bool) { answerGameOver(isSuccess); });
}

void KestoGamePlayUIManager::answerGameOver(bool isSuccess)
{
    // Only a win asks for a rating. The results then wait, as both of the prompt's buttons show
    // them.
    if (isSuccess && checkAndShowRatePanel()) {
        rateUsPanel->show();
        return;
    }
    if (isSuccess)
        profile().isXpLevelUpgraded();  // takes note of the present level
    showLevelEndBanterPanel(isSuccess);
}

bool KestoGamePlayUIManager::checkAndShowRatePanel() const
{
    // Without a store page to open, RATE would do nothing.
    return !GlobalStringsContainer::RATEUS().empty() && !preferences().hasKey(ratedKey);
}

void KestoGamePlayUIManager::rateUsYesPressed()
{
    openLink(GlobalStringsContainer::RATEUS());
    YalAnalyticsManager::reportGeneralEvent("QV_UI_Rate-US_Pressed");
    preferences().setInt(ratedKey, 1);
    // From here RATE goes the same way as NO: it closes the prompt and shows the results.
    rateUsNoPressed();
}

void KestoGamePlayUIManager::rateUsNoPressed()
{
    rateUsPanel->hide();
    // From 0 this gives 1, the XP popup's step, so the next home press looks for a new bike
    // instead of leaving.
    if (profile().isXpLevelUpgraded())
        ++isVehicleShowing;
    // The prompt's buttons carry no verdict, so it is read back from the match.
    showLevelEndBanterPanel(KestoGameManager::instance->isSuccess);
}

// The verdict has no effect here: won and lost matches show the same panel.
void KestoGamePlayUIManager::showLevelEndBanterPanel(bool)
{
    gameSuccessPanel->show();
    // Must be read before the match is paid, as the panel compares the two levels. Going from 3 to
    // 4 plays the level-up and leads to the XP popup; 3 and 3 only moves the bar.
    const int previous = profile().getCurrentXPLevel();
    KestoGameManager::instance->UpdateScoresAndXP();
    gameSuccessPanel->getInChildren<RewardsPanelUIManager>()->UpodateUI(previous, profile().getCurrentXPLevel());
}

// Called at the end of a tutorial match and by the rewards panel once its bar is full. Setting the
// step makes the next home press close this popup rather than leave.
void KestoGamePlayUIManager::SetUpdateTheLevel()
{
    XpLevelText->text = toText(profile().getCurrentXPLevel());
    xplevelPopup->show();
    isVehicleShowing = xpPopupStep;
    Sparkles->show();
}

// One button walks through the whole sequence, with `isVehicleShowing` as its place. Step 1 goes
// to 2 if a bike was unlocked and otherwise to 3; step 2 goes to 3; with any other value the press
// leaves for the menu.
void KestoGamePlayUIManager::successHomeButtonPressed()
{
    if (isVehicleShowing == xpPopupStep) {
        xplevelPopup->hide();
        // This call does the unlocking as well as answering, so it belongs to this step alone and
        // must not be repeated just to ask.
        const bool hasNewBike = VehicleUIUnlockingManager::instance->UnlockThisVehicle();
        isVehicleShowing = hasNewBike ? bikePopupStep : resultsStep;
        VehiclePopup->setActive(hasNewBike);
        Sparkles->setActive(hasNewBike);
        if (!hasNewBike)
            showLevelEndBanterPanel(true);
    } else if (isVehicleShowing == bikePopupStep) {
        isVehicleShowing = resultsStep;
        Sparkles->show();
        VehiclePopup->hide();
        // A match that ended in the tutorial has gone straight to the popups.
        if (!gameSuccessPanel->isActive())
            showLevelEndBanterPanel(true);
    } else {
        OnNextButtonSuccessScreen();
    }
}

void KestoGamePlayUIManager::OnNextButtonSuccessScreen()
{
    if (const auto persistent = PermenentUIPanelHandler::Instance)
        persistent->enableLoadingScreen();
    leaveEndPanel(*Sparkles, GlobalStringsContainer::MAINMENU);
}

void KestoGamePlayUIManager::successRestartButtonPressed()
{
    leaveEndPanel(*gameSuccessPanel, scenes().activeName());
}

void KestoGamePlayUIManager::successGiftPressed() const
{
    GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(0, true);
}

void KestoGamePlayUIManager::failedHomeButtonPressed()
{
    leaveEndPanel(*gameFailPanel, GlobalStringsContainer::MAINMENU);
}

void KestoGamePlayUIManager::failedRestartButtonPressed()
{
    leaveEndPanel(*gameFailPanel, scenes().activeName());
}

// The common way out for the next, restart and failed buttons. The garage flag is set before the
// load, so that it already stands when the next scene starts, and a restart sets it too. `scene`
// is a copy, so the name holds while the scenes change.
void KestoGamePlayUIManager::leaveEndPanel(SceneObject& panel, std::string scene)
{
    Time::setScale(1);
    panel.hide();
    game().uiOpenGaragePanelAutoMatically = true;
    scenes().load(scene);
}

}  // namespace pellion
