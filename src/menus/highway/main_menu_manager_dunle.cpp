/*
 * Runs the menu as a set of screens, of which a step hides one and shows the next. At start it
 * records the poses of camera and garage stage, ties buttons to step names, and opens a first
 * screen by the flags that a ride or reward left behind. Named buttons and the manager's own
 * shortcuts then meet in ButtonClicked, which picks the next screen from the step and the mode
 * stored in the progress data. A ride begins by changing to the loading scene.
 */
#include "menus/highway/main_menu_manager_dunle.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "devtools/debug_utility.h"
#include "devtools/time_debugger.h"
#include "engine/base/number_text.h"
#include "engine/net/links.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menus/garage/garage_manager.h"
#include "menus/settings/settings_toggle.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

constexpr float cameraMoveTime = 2;  // seconds
// Share of the remaining distance covered per second of frame time. At 60 frames per second a
// frame covers 5 / 60, about 8 % of what is left, so the move starts fast and slows towards its
// end.
constexpr float cameraEasing = 5;    // per second
constexpr Vec3 garageViewAngles{3.368f, 293.032f, 0};

void changeScreen(const Ref<SceneObject>& from, const Ref<SceneObject>& to)
{
    from->hide();
    to->show();
}

void silenceRideSounds()
{
    if (const auto sound = SoundManager::Instance()) {
        sound->audioSourceObjects.policeRadioAudioSource->stop();
        sound->ResetCountDown();
    }
}

}  // namespace

bool MainMenuManagerDunle::hasRideResult()
{
    const auto manager = GlobalGameManager::Instance();
    return manager->isLevelCompleted || manager->isLevelFailed;
}

void MainMenuManagerDunle::onCreate()
{
    // A later menu object leaves the first one in place.
    if (!instance)
        instance = *this;
    GameStateController::OnCoinsChanged.add(*this, [this] { RefreshHUD(); });
    // A ride's outcome has switched the overlay canvases off in openFirstScreen, so they must come
    // back on before the selection screens are used.
    GlobalGameManager::OnNavigateToEnvironmentSelection.add(*this, [this] {
        EnableAllCanvases(true);
        skipToModeChoices();
    });
}

void MainMenuManagerDunle::onStart()
{
    InitMainMenu();
}

void MainMenuManagerDunle::InitMainMenu()
{
    GlobalGameManager& manager = game();
    RefreshHUD();
    if (TornelAdsHelperClass::Instance())
        TornelAdsHelperClass::ShowSmartBanner();
    // Both camera values must be taken before openFirstScreen, which may already start the move to
    // the garage. "GarageBack" returns the camera to this pose.
    defaultCameraPosition = mainMenuUI.mainGarageCamera->position();
    defaultCameraRotation = mainMenuUI.mainGarageCamera->rotation();
    silenceRideSounds();
    SettingsToggle::setHighQuality(SettingsToggle::isStoredOn(SettingsToggleType::GRAPHICS));

    // An unknown level ID leaves the previous level details in place instead of emptying them.
    if (const LevelDetailsPtr level = manager.levelData.GetLevelDetailsByID(manager.globalGameData.currentLevel))
        manager.levelDetails = level;
    // The counter is static, so returning from a ride doesn't report the menu again.
    if (MainMenuLoadedCount == 0) {
        YalAnalyticsManager::reportGeneralEvent("MM_LDED");
        MainMenuLoadedCount = 1;
    }

    // Also ahead of openFirstScreen, because openGarage turns the stage. Taken later, the turned
    // pose would become the default that ResetGaragePositionAndRotation restores.
    garageDefaultPosition = mainMenuUI.garageObject->position();
    garageDefaultRotation = mainMenuUI.garageObject->rotation();
    startMenuMusic();
    wireButtons();
    openFirstScreen();
}

void MainMenuManagerDunle::wireButtons()
{
    const auto wire = [this](const Ref<ui::Button>& button, const char* name) {
        // The handler keeps only the pointer to the name. That holds because the callers pass
        // string literals, which live as long as the program; a temporary string would dangle by
        // the first click.
        button->onClick.add(*this, [this, name] { ButtonClicked(name); });
    };
    wire(mainMenuUI.mainMenuPlayButton, "Garage");
    wire(mainMenuUI.garageButton, "Garage");
    wire(mainMenuUI.garageNextButton, "GarageNext");
    wire(mainMenuUI.garageBackButton, "GarageBack");
    wire(mainMenuUI.mainModeNextButton, "MainModeNext");
    wire(mainMenuUI.mainModeBackButton, "MainModeBack");
    wire(mainMenuUI.envNextButton, "EnvNext");
    wire(mainMenuUI.envBackButton, "EnvBack");
    wire(mainMenuUI.modeNextButton, "ModeNext");
    wire(mainMenuUI.modeBackButton, "ModeBack");
    // Sends "XPLevelNext", which starts the ride. "LevelNext" is another step, which
    // openFirstScreen uses to reach the XP screen.
    wire(mainMenuUI.levelNextButton, "XPLevelNext");
    wire(mainMenuUI.levelBackButton, "LevelBack");
    wire(mainMenuUI.ladderModeNextButton, "LadderModeNext");
    wire(mainMenuUI.ladderModeBackButton, "LadderModeBack");
    wire(mainMenuUI.closeShopButton, "CloseShop");
    wire(mainMenuUI.rateUsButton, "RateUs");
    for (const auto& button : mainMenuUI.moreAppButtons)
        wire(button, "MoreApps");
    mainMenuUI.btnDailyRewards->onClick.add(*this, [this] { showDailyRewards(); });
}

void MainMenuManagerDunle::openFirstScreen()
{
    GlobalGameDataAsset& progress = globalProgress();
    // A ride's result goes before everything else. The early return leaves the progress flags
    // below untouched, so a pending jump to the ladder is kept for a later start of the menu.
    if (hasRideResult()) {
        if (mainMenuUI.dailyRewardCanvas)
            mainMenuUI.dailyRewardCanvas->hide();
        EnableAllCanvases(false);
        changeScreen(mainMenuUI.garageObject, mainMenuUI.xpLevelManager);
        return;
    }

    if (!startGameBasedOnTap && !progress.CanUpdateXpAfterLevelComplete)
        StartGame();
    if (progress.showUnlockedBike) {
        StartGame();
        ButtonClicked("Garage");
    }
    if (progress.loadLadderModeByDefault) {
        StartGame();
        // The stored mode decides where this leads: DRAGRACE opens the ladder, any other mode the
        // environments. The flag is cleared afterwards so that the jump happens once.
        skipToModeChoices();
        progress.loadLadderModeByDefault = false;
    }
    if (progress.CanUpdateXpAfterLevelComplete) {
        for (const auto& object : mainMenuUI.objectsToDisableBeforeXPUI)
            object->hide();
        DebugUtility::DebugLog("UpdateTrue");
        // With the XP flag set, openXpScreen leaves isLevelCompleted as it is.
        ButtonClicked("LevelNext");
    }
}

// The mode is read anew at every step, since the player may have changed it on the mode screen. In
// ENDLESS the steps lead from the environment to the way and then to the ride; in CAREER they lead
// from the environment to the levels; DRAGRACE goes from the modes directly to the ladder.
void MainMenuManagerDunle::ButtonClicked(std::string_view buttonName)
{
    using enum SelectedMainModeType;
    const SelectedMainModeType mode = globalProgress().selectedGameMode;
    const MainMenuUI& screens = mainMenuUI;

    if (buttonName == "Garage") {
        openGarage();
    } else if (buttonName == "GarageBack") {
        start(MoveCameraRoutine(defaultCameraPosition, defaultCameraRotation));
        ShowMainMenu();
    } else if (buttonName == "GarageNext") {
        // The 3D stage is separate from the garage screen and has to be hidden as well.
        // "MainModeBack" shows both again.
        screens.garageObject->hide();
        changeScreen(screens.garageManager, screens.mainModeSelection);
    } else if (buttonName == "MainModeNext") {
        changeScreen(screens.mainModeSelection,
                     mode == DRAGRACE ? screens.ladderModeSelection : screens.environmentSelection);
    } else if (buttonName == "MainModeBack") {
        screens.garageObject->show();
        changeScreen(screens.mainModeSelection, screens.garageManager);
        // The player may have come to the modes past the garage, from a ride's outcome or a reward, with the camera
        // still at the main menu's view. Otherwise it is at the garage's already, and this changes nothing.
        moveCameraToGarage();
    } else if (buttonName == "EnvNext") {
        changeScreen(screens.environmentSelection, mode == ENDLESS ? screens.modeSelection : screens.levelSelection);
    } else if (buttonName == "EnvBack") {
        changeScreen(screens.environmentSelection, screens.mainModeSelection);
    } else if (buttonName == "ModeNext" && mode == CAREER) {
        // Must stand before the plain "ModeNext" branch, which would otherwise take career clicks
        // too and start the ride without a level choice.
        changeScreen(screens.modeSelection, screens.levelSelection);
    } else if (buttonName == "ModeNext") {
        CustomAdsManager::ShowLevelSelectioAd();
        LoadingGamePlay();
    } else if (buttonName == "ModeBack") {
        changeScreen(screens.modeSelection, screens.environmentSelection);
    } else if (buttonName == "LevelNext") {
        openXpScreen();
    } else if (buttonName == "LevelBack") {
        // Mirrors the choice made in "EnvNext", so that going back leads through the same screens.
        changeScreen(screens.levelSelection, mode == ENDLESS ? screens.modeSelection : screens.environmentSelection);
    } else if (buttonName == "XPLevelNext" || buttonName == "LadderModeNext") {
        LoadingGamePlay();
    } else if (buttonName == "XPLevelBack") {
        changeScreen(screens.xpLevelManager, screens.levelSelection);
    } else if (buttonName == "LadderModeBack") {
        changeScreen(screens.ladderModeSelection, screens.mainModeSelection);
    } else if (buttonName == "CloseShop") {
        screens.shopPanel->hide();
    } else if (buttonName == "RateUs") {
        openLink(GlobalStringsContainer::RATEUS());
    } else if (buttonName == "MoreApps") {
        openLink(GlobalStringsContainer::MOREAPPS());
    }
}

void MainMenuManagerDunle::moveCameraToGarage()
{
    // An earlier move may still be running for up to two seconds. Left alone, it would set the
    // same camera in the same frames and pull it towards its own target.
    stopAllRoutines();
    start(MoveCameraRoutine(mainMenuUI.garageCameraTarget->position(), mainMenuUI.garageCameraTarget->rotation()));
}

void MainMenuManagerDunle::openGarage()
{
    moveCameraToGarage();
    // Opening the garage ends the wait for a completed ride's result, so that this flag no longer
    // keeps EnableMainMenu from showing the menu.
    game().isLevelCompleted = false;
    changeScreen(mainMenuUI.mainMenu, mainMenuUI.garageManager);
    mainMenuUI.garageObject->show();  // a ride's results have hidden it
    mainMenuUI.garageObject->setEuler(garageViewAngles);
}

void MainMenuManagerDunle::openXpScreen()
{
    GlobalGameManager& manager = game();
    mainMenuUI.levelSelection->hide();
    // The mark of a completed ride stays only while its XP is still to be added.
    if (!manager.globalGameData.CanUpdateXpAfterLevelComplete)
        manager.isLevelCompleted = false;
    mainMenuUI.xpLevelManager->show();
    mainMenuUI.garageManager->hide();
    ResetGaragePositionAndRotation();
}

void MainMenuManagerDunle::skipToModeChoices()
{
    mainMenuUI.mainMenu->hide();
    mainMenuUI.garageObject->hide();
    // The mode screen is never shown here, but the step that leaves it already holds the choice
    // between ladder and environments. Hiding that screen again does no harm.
    ButtonClicked("MainModeNext");
}

void MainMenuManagerDunle::showDailyRewards()
{
    if (mainMenuUI.dailyRewardCanvas)
        mainMenuUI.dailyRewardCanvas->show();
    else
        DebugUtility::DebugLog("Daily Reward Interface not found");
}

void MainMenuManagerDunle::RefreshHUD()
{
    // Coins can also change while another scene is active, and the event still leads here. The
    // text is written only in the menu scene.
    if (scenes().activeName() == GlobalStringsContainer::MAINMENU)
        mainMenuUI.coinText->text = toText(profile().getCurrentCoins());
}

void MainMenuManagerDunle::RefreshGarage()
{
    DebugUtility::DebugLog("Refresh Garage");
    if (const auto garage = findComponent<GarageManager>())
        garage->RefreshGarage();
}

void MainMenuManagerDunle::EnableAllCanvases(bool enable)
{
    for (const auto& canvas : mainMenuUI.overlayCanvasList) {
        // Empty entries in the list are skipped.
        if (canvas)
            canvas->object().setActive(enable);
    }
}

void MainMenuManagerDunle::ShowMainMenu()
{
    mainMenuUI.xpLevelManager->hide();
    changeScreen(mainMenuUI.garageManager, mainMenuUI.mainMenu);
    // Undoes the turn that openGarage gave the stage. The camera is not moved here; "GarageBack"
    // starts that itself.
    ResetGaragePositionAndRotation();
}

void MainMenuManagerDunle::EnableMainMenu()
{
    if (!hasRideResult())
        mainMenuUI.mainMenu->show();
}

void MainMenuManagerDunle::ShowXpLevels()
{
    mainMenuUI.xpLevelManager->show();
}

void MainMenuManagerDunle::StartGame()
{
    mainMenuUI.tapImage->hide();
}

void MainMenuManagerDunle::LoadingGamePlay()
{
    // This opens the loading scene, not the ride. The loading screen settles the ride's way before
    // it loads the gameplay scene.
    scenes().load(GlobalStringsContainer::LOADINGSCENENAME);
    DebugUtility::DebugLog("Gameplay Loaded");
    if (TimeDebugger::instance)
        TimeDebugger::instance->StartTimeCalculation();
}

void MainMenuManagerDunle::ResetGaragePositionAndRotation()
{
    mainMenuUI.garageObject->setPosition(garageDefaultPosition);
    mainMenuUI.garageObject->setRotation(garageDefaultRotation);
}

// The target is taken by value because the routine runs on over many frames, long after the
// caller's arguments are gone.
Routine MainMenuManagerDunle::MoveCameraRoutine(Vec3 position, Quat rotation)
{
    for (float elapsed = 0; elapsed <= cameraMoveTime;) {
        elapsed += Time::delta();
        SceneObject& camera = *mainMenuUI.mainGarageCamera;
        // Each frame starts from the camera's present position, not from where the move began, so
        // the steps shrink. With 12 units to go and a frame of 1/60 s, the camera moves 1 unit,
        // and then about 0.92. The loop ends by time and not by arrival, which leaves a tiny
        // remainder.
        camera.setPosition(lerp(camera.position(), position, Time::delta() * cameraEasing));
        // The rotation is not eased: the camera takes its final direction in the first frame and
        // only glides in position.
        camera.setRotation(rotation);
        co_await nextFrame();
    }
}

void MainMenuManagerDunle::ChangeCameraXRectTo(float x)
{
    mainMenuUI.bikeRenderCamera->viewport.x = x;
}

}  // namespace pellion
