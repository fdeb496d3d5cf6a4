// The run manager's start, buttons and small services.
#include "riding/run/pellion_game_manager.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/net/links.h"
#include "engine/ui/controls/toggle.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"
#include "kits/highway_vehicle/vehicle_ui_button.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"
#include "riding/traffic/mv_traffic_pooling.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

// Half a second more than `MV_GamePlayHandler::controlDelay`: if both waits begin with the scene,
// the bike can be steered before the controls appear.
constexpr float startDelay = 4.5f;  // seconds

}  // namespace

void PellionGameManager::onCreate()
{
    // The first manager keeps the place: a second one doesn't take over while `instance` is set.
    if (!instance)
        instance = this;
    if (!gameSettings.enableTesting)
        InitStage();
}

void PellionGameManager::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) { PlayerSpawned(spawned); });
    whileEnabled(MV_PlayerHandler::OnPlayerDied,
                 [this](MV_PlayerHandler& dead, GameOverType type) { UpdatePlayerDeathEvents(dead, type); });
    whileEnabled(RoadPickup::OnPickupTriggerEvent, [this](const RoadPickup& pickup) { UpdatePickupUI(pickup); });
    whileEnabled(TornelAdsHelperClass::rewardedCompleteEvent, [this] { RespawnRiderRewarded(); });
    // The event's result is dropped, as `CompleteLevel` takes `COMPLETE` by default.
    whileEnabled(OnAllMissionsCompleteEvent, [this] { CompleteLevel(); });
}

void PellionGameManager::onStart()
{
    TornelAdsHelperClass::LoadRewardedVideo();
    playRideMusic();
    setSoundPaused(false);
    VehicleInputSettings::instance().controllerType = VehicleInputSettings::ControllerType::Mobile;
    start(LevelStartRoutine());
}

void PellionGameManager::onUpdate()
{
    if (!playerCar)
        return;
    const THROTTLE throttle = globalProgress().controllerSettings.throttle;
    // Worked out afresh each frame, so releasing Nos or changing the throttle setting takes effect
    // at the next one. It overwrites whatever else set `permanentGas`.
    playerCar->permanentGas = isNosOn || throttle == THROTTLE::AUTO;
}

Routine PellionGameManager::LevelStartRoutine()
{
    co_await seconds(startDelay);
    OnGameStarted.raise();
    showRideUI(true);
}

void PellionGameManager::PlayerSpawned(MV_PlayerHandler& spawned)
{
    player = spawned;
    playerCar = spawned.carController;
    // The lambda holds the car it was made with, so a later spawn that changes `playerCar` doesn't
    // redirect it.
    if (gameplayUI.sirenToggle)
        gameplayUI.sirenToggle->onValueChanged.add(*playerCar, [car = playerCar](bool on) { car->setSiren(on); });
    // Added to the spawned bike's own limit: 180 with an upgrade of 20 gives 200. This relies on
    // one spawn event per bike, as a second would add it again.
    playerCar->maximumSpeed += static_cast<float>(game().GetSelectedBikeEngineUpgrade());
}

// The names must match exactly, capitals included; an unknown one does nothing.
void PellionGameManager::ButtonClicked(std::string_view buttonName)
{
    if (buttonName == "Pause") {
        pause();
    } else if (buttonName == "Resume") {
        resume();
    } else if (buttonName == "Home") {
        TornelAdsHelperClass::ShowSmartBanner();
        // The missions announce a win seconds before it is paid. The menu would show it with an older ride's totals.
        game().isLevelCompleted = false;
        loadMenu();
    } else if (buttonName == "Restart") {
        restart();
    } else if (buttonName == "Next") {
        rideNextLevel();
    } else if (buttonName == "LFHome") {
        handOverPaidFailure();
    } else if (buttonName == "RewardOK") {
        gameplayUI.levelCompleteFadeImage->show();
        setAllActive({gameplayUI.rewardPanel}, false);
        handOverWin();
    } else if (buttonName == "ReviveCoins") {
        reviveForCoins();
    } else if (buttonName == "ReviveVideo") {
        reviveForVideo();
    } else if (buttonName == "ReviveNo") {
        declineRevive();
    }
}

void PellionGameManager::pause()
{
    OnGamePaused.raise(true);
    gameplayUI.pausePanel->show();
    Time::setScale(0);
    setSoundPaused(true);
}

void PellionGameManager::resume()
{
    TornelAdsHelperClass::ShowSmartBanner();
    OnGamePaused.raise(false);
    // The clock and the sound come back last, so the ride stands still while the listeners and the
    // ad get their turn.
    if (CustomAdsManager::IsGPEndAvailable())
        CustomAdsManager::ShowGPEndAd();
    gameplayUI.pausePanel->hide();
    setSoundPaused(false);
    Time::setScale(1);
}

void PellionGameManager::restart()
{
    TornelAdsHelperClass::ShowGPEndAd();
    if (playerCar)
        playerCar->steerInput = 0;
    // The axes belong to the input system, not to the scene, so a held value would carry over into
    // the new ride.
    input::setAxis("Horizontal", 0);
    input::setAxis("Vertical", 0);
    scenes().load(scenes().activeName());
}

void PellionGameManager::rideNextLevel()
{
    audio().listenerVolume = 1;
    const auto game = GlobalGameManager::Instance();
    const LevelList* levels = game->levelData.GetLevelDetailsBasedOnSelectedEnvironment();
    // `levelID` counts from 0 and serves as the index. In a list of 10, ID 8 leads to 9, while 9
    // gives 10, which is past the end and goes to the menu.
    const int next = levelDetails->levelID + 1;
    if (!levels || next >= std::ssize(*levels)) {
        loadMenu();
        return;
    }
    // Set before the load, because the new scene takes its level from the global manager.
    game->levelDetails = levels->at(next);
    scenes().load(GlobalStringsContainer::GAMEPLAY);
}

void PellionGameManager::loadMenu()
{
    // The clock and the listener outlive the scene, so a pause must not go along.
    Time::setScale(1);
    setSoundPaused(false);
    scenes().load(GlobalStringsContainer::MAINMENU);
}

void PellionGameManager::showRideUI(bool shown)
{
    setAllActive({gameplayUI.gameplayUIParent, gameplayUI.gameplayControls, gameplayUI.inGameMissionsUI}, shown);
}

void PellionGameManager::setSoundPaused(bool paused)
{
    // Both are set, so a source that ignores only the pause or only the volume is still silenced.
    audio().listenerPaused = paused;
    audio().listenerVolume = paused ? 0 : 1;
}

void PellionGameManager::playRideMusic()
{
    if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->gamePlayBg);
}

Vec3 PellionGameManager::GetParticlesPosition() const
{
    // The offset follows the world's axes, whichever way the bike points: at (2, 0, 100) the
    // result is (2, 1, 103.5). Call it only after a player has spawned.
    return player->object().position() + Vec3(0, 1, 3.5f);
}

void PellionGameManager::EnableGPStartUI()
{
    setAllActive(gameplayUI.uiToEnableOnObjectiveOK, true);
}

void PellionGameManager::DisableBGAndPlayerSounds(bool disable)
{
    if (gameplayUI.trafficPooling)
        gameplayUI.trafficPooling->DestroyAllTraffic(disable);
    // Sound comes back at full volume, not at the level it had before.
    audio().listenerVolume = disable ? 0 : 1;
}

void PellionGameManager::NosPressed(bool on)
{
    // `onUpdate` holds the gas from this flag; the button is set as well so that the two agree.
    isNosOn = on;
    gameplayUI.gasButton->pressed = on;
}

void PellionGameManager::EnableRewardUI()
{
    RewardsBasedOnEnvironment* rewards = game().GetCurrentEnvironmentRewards();
    if (!rewards)
        return;
    // Each call replaces the announcement text, so the last reward with controls in the list is
    // the one it names.
    for (const PN_Reward* reward : rewards->GetAllClaimedRewards())
        gameplayUI.EnableRewardUI(reward->rewardType);
}

void PellionGameManager::RateUs(bool rate)
{
    if (rate) {
        openLink(GlobalStringsContainer::RATEUS());
        return;
    }
    setAllActive({gameplayUI.rateusPanel}, false);
    setAllActive({gameplayUI.newBikeUnlockedPanel}, true);
}

void PellionGameManager::ShowAd()
{
    TornelAdsHelperClass::ShowGPEndAd();
}

void PellionGameManager::PlayMMMusic()
{
    start(playMenuMusicSoon());
}

Routine PellionGameManager::playMenuMusicSoon()
{
    co_await seconds(2);
    // Looked up after the wait, so a sound manager that is gone by then is skipped.
    if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->mainMenuBg);
}

void PellionGameManager::UnlockNextLevel()
{
    game().UnlockNextLevel(currentStageType);
}

}  // namespace pellion
