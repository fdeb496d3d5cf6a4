#pragma once

#include "core/stores/level_details.h"
#include "engine/scene/behaviour.h"
#include "riding/run/gameplay_ui.h"
#include "riding/run/stage_data_class.h"

namespace pellion {

class CollisionController;
class MV_PlayerHandler;
class MV_RoadPooling;
class RoadPickup;
class VehicleController;
struct SceneLightSettings;

struct TrafficSettings {
    bool trafficWarmedUp = false;
};

struct GameSettings {
    bool enableTesting = true;          // skips the whole set-up
    float waitBeforeLevelComplete = 3;  // seconds from the missions' end to the fade

    // Nothing reads these yet.
    bool enableKeyboardControlsInEditor = true;
    float riderStopTime = 5;
    float timeBeforeFadeOut = 4;
    float pickupSpawnOffset = 50;
    float waitBeforeLevelCompleteParticles = 3;
    float testingTime = 10;
};

/// Runs one ride: sets the stage, starts and pauses, counts the lives, offers a revive, and hands the outcome to the
/// menus. For a drag race it only sets the stage.
class PellionGameManager final : public Behaviour {
public:
    static constexpr int revivePrice = 300;  // coins

    static inline Ref<PellionGameManager> instance;
    static inline Event<> OnGameStarted;
    static inline Event<bool> OnGamePaused;
    static inline Event<> OnLifeLost;
    /// The bike is put back in play, after a crash or a revive, before the rules let it go on.
    static inline Event<> OnRespawning;
    /// The ride has stopped counting, won or lost.
    static inline Event<> OnRideEnded;
    /// A won ride has faded out: the bike and its camera leave the picture.
    static inline Event<> OnFadedOut;
    /// The game quits in the celebration of a win, before the fade could show what the win earns.
    static inline Event<> OnWinKeptAtQuit;
    static inline Event<MV_PlayerHandler&, LevelCompletedResult> OnGameOver;  // nothing raises it yet
    /// From the mission list, a few seconds after the level's last mission is done; always with `COMPLETE`.
    static inline Event<LevelCompletedResult> OnAllMissionsCompleteEvent;

    GameSettings gameSettings;
    TrafficSettings trafficSettings;
    StageDataClass stageDataClass;
    GameplayUI gameplayUI;
    Ref<MV_RoadPooling> roadPooling;
    int totalLives = 3;  // spare ones: the crash after the last ends the ride

    // Chosen at set-up.
    LevelDetailsCopyAsset levelDetailsCopy;
    LevelDetailsPtr levelDetails;  // a private copy of the level
    SelectedMainModeType selectedMode = SelectedMainModeType::CAREER;
    CurrentStageype currentStageType = CurrentStageype::NONE;
    const SceneLightSettings* sceneLightSettings = nullptr;
    std::string gameModestring;  // these two are parts of analytics names
    std::string envModestring;
    bool isPickupsMission = false;
    std::shared_ptr<const MissionToComplete>
        pickupMission;  // in the shared level record, which the mission rows advance

    // Found when the player spawns.
    Ref<MV_PlayerHandler> player;
    Ref<VehicleController> playerCar;

    int remainingLives = 0;
    int crashedCount = 0;
    int coinsCollected = 0;      // picked up; only shown, never paid
    bool healthReduced = false;  // a life was taken since the last respawn
    bool isNosOn = false;
    bool isGameOver = false;  // the revive was declined
    bool isLevelComplete = false;
    bool isLevelFailed = false;  // the failure has been handed to the menus
    LevelCompletedResult levelCompleteResult = LevelCompletedResult::COMPLETE;

    // Set-up and running: pellion_game_manager.cpp, _setup.cpp and _lighting.cpp

    Ref<MV_PlayerHandler> GetPlayer() const { return player; }
    /// From 1.
    int CurrentLevel() const { return levelDetails->levelID + 1; }
    Vec3 GetParticlesPosition() const;
    const SceneLightSettings& GetSceneLightSettings() const;
    bool TestingEnabled() const { return gameSettings.enableTesting; }

    void ButtonClicked(std::string_view buttonName);
    void EnableGPStartUI();
    void DisableBGAndPlayerSounds(bool disable);
    void NosPressed(bool on);
    /// Shows the controls of every reward that has been claimed.
    void EnableRewardUI();
    void RateUs(bool rate);
    void ShowAd();
    void PlayMMMusic();
    void UnlockNextLevel();

    // Lives: pellion_game_manager_lives.cpp

    /// True with one life left too.
    bool RemainingLivesGreaterThanOne() const { return remainingLives > 0; }
    /// Takes a life, at most one between two respawns.
    void UpdatePlayerDeathEvents(MV_PlayerHandler& crashed, GameOverType type);
    void IncrementLife();
    void ResetHealth();
    void UpdatePickupUI(const RoadPickup& pickup);
    /// Puts the bike back in play where it is.
    void RespawnPlayer();
    void RespawnRider();
    /// Does nothing unless the revive offer asked for the video.
    void RespawnRiderRewarded();

    // The end: pellion_game_manager_ending.cpp

    /// From `LevelComplete` until a revive.
    bool hasRideEnded() const { return rideEnded_; }
    /// Ends the ride, unless it has ended already.
    void LevelComplete(LevelCompletedResult result);
    void LevelFailed();
    /// The missions are done: lets the bike roll on, fades out and ends the ride as won.
    void CompleteLevel(LevelCompletedResult = LevelCompletedResult::COMPLETE);
    void LevelCompleteFunction();
    void DisableControlsAndStatsUI();
    /// Pays the ride, once.
    void LoadMainMenuAfterUpdatingProgress();
    void XPUpdated(bool updated);

    /// What the ride pays if it ends now.
    int distanceCoins() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationQuit() override;

    void InitStage();
    void wireButtons();
    void takeLevel();
    void reportStart();
    void reportLevelEvent(std::string_view suffix) const;
    void lightStage();
    void setUpMood();
    void EnableLightEffects();
    void placeFinishAndCheckpoints();
    void showObjective();
    void acceptObjective();

    void PlayerSpawned(MV_PlayerHandler& spawned);
    Routine LevelStartRoutine();
    Routine playMenuMusicSoon();
    void showRideUI(bool shown);
    void setSoundPaused(bool paused);
    void playRideMusic();
    void pause();
    void resume();
    void restart();
    void rideNextLevel();
    void loadMenu();

    Ref<CollisionController> crashController() const;
    void showLives();
    void showBadges(float collected);

    Routine showResult(LevelCompletedResult result);
    Routine stopBikeAndComplete();
    Routine thawAfterFailure();
    void offerRevive(bool forCoins, float fillSeconds);
    void holdReviveOffer();
    void reviveForCoins();
    void reviveForVideo();
    void declineRevive();
    /// Marks the level won and opens the next, once.
    void recordWin();
    void handOverWin();
    void handOverPaidFailure();
    void handOverFailure();
    void leaveAsFailed();
    void credit();
    /// The ride's distance and score, for the results in the menu.
    void recordTotals() const;

    bool rideEnded_ = false;
    bool credited_ = false;
    bool winRecorded_ = false;
    bool awaitsReviveVideo_ = false;
};

}  // namespace pellion
