#pragma once

#include "core/catalogues/car_factory.h"
#include "core/catalogues/level_factory.h"
#include "core/catalogues/player_factory.h"
#include "core/catalogues/section_factory.h"
#include "core/profile/game_state_controller.h"
#include "core/singleton.h"
#include "core/stores/garage_data_asset.h"
#include "core/stores/global_game_data_asset.h"
#include "core/stores/level_data_asset.h"
#include "core/stores/stage_data_asset.h"

namespace pellion {

/// The hub of the game: owns every store of progress and every catalogue. It loads the three stores in its first
/// frame and saves them on pause and quit; the splash screen runs `loadAllGameData` for the rest.
class GlobalGameManager final : public Singleton<GlobalGameManager> {
public:
    /// For the highway menu: show its canvases, hide its main menu and go on as "MainModeNext" does.
    static inline Event<> OnNavigateToEnvironmentSelection;
    /// With the `bikeID` of a bike that a daily reward has unlocked, once that is saved.
    static inline Event<int> OnDailyRewardBikeUnlocked;

    LevelDataAsset levelData;
    GarageDataAsset garageData;
    GlobalGameDataAsset globalGameData;
    StageDataAsset stageData;
    int totalEnvironments = 4;

    GameStateController gameStateController;
    CarFactory carFactory;
    LevelFactory levelFactory;
    SectionFactory sectionFactory;
    PlayerFactory playerFactory;

    /// The current career level: one of `levelData`'s records or a copy of one. Blank until a menu has chosen.
    LevelDetailsPtr levelDetails = std::make_shared<LevelDetails>();

    // What a ride or a match hands to the menus.
    bool isCrashed = false;  // the player's bike lies wrecked
    bool isLevelCompleted = false;
    bool isLevelFailed = false;
    bool loadGameplayAfterGameOver = false;  // the menu is to lead straight back toward a ride
    bool isTutorialLevel = false;            // the next arena match is the tutorial
    bool uiOpenGaragePanelAutoMatically = false;
    std::vector<std::string> analyticsScreenFlowReporting;  // the panels opened, the latest last

    // Loading and saving

    /// Loads the game-state table and the catalogues, and then waits 5 s.
    Routine loadAllGameData();
    void LoadLevelData() { levelData.LoadData(); }

    /// Writes the three stores. Call it after a granted reward and a credited ride or race.
    void SaveData();

    /// Call this after handing over what was bought. It saves that first and only then takes the coins, so that
    /// a game killed in between has not cost the player anything.
    void payForPurchase(int price);

    void ClearData();
    void ResetControls() { globalGameData.controllerSettings.ResetToDefaults(); }

    // The arena's tutorial

    bool getIfTutorialDone() const;
    void tutorialCompleted();

    // The current level

    bool IsTwoWayMode() const { return levelDetails->wayType == WayType::TwoWay; }
    bool isPickupMission() const { return levelDetails->IsPickupMission(); }
    bool isBlockersMission() const { return levelDetails->isBlockersMission(); }
    bool IsSpecificCarMission() const { return specificVehicleMission() != nullptr; }
    VEHICLETYPE GetRequiredVehicleType() const;
    void ResetMissionProgress();

    // The stage

    const Pickup* GetPickup(PickupToCollect type) const { return stageData.GetPickup(type); }
    const std::vector<Template>& GetAllBlockers() const { return stageData.GetBlockers(); }
    const std::vector<Template>& GetPowerUpsList() const { return stageData.powerupsList; }

    // The garage

    BikeModel& GetCurrentBike() { return garageData.bikes.at(globalGameData.selectedBikeIndex); }
    void UnlockBikeByIndex(int index) { garageData.UnlockBikeByIndex(index); }
    void UnlockDailyRewardBikeByIndex(int index) { garageData.UnlockDailyRewardsBikeByIndex(index); }

    /// The first bike that requires exactly this level, or null.
    BikeModel* GetBikeByXpLevel(int xpLevel);
    void UpgradeBikeEngine(int bikeIndex, int upgradeValue);
    int GetSelectedBikeEngineUpgrade() { return GetCurrentBike().GetEngineUpgradeValue(); }

    // The menu XP level

    int GetCurrentXPLevel() const { return globalGameData.currentXPLevel; }
    bool CanUpgradeXP() const { return globalGameData.CanUpgradeXP(); }
    void UpgradeXP() { ++globalGameData.currentXPLevel; }

    /// The BEACH list, which serves every environment; null when there is none.
    RewardsBasedOnEnvironment* GetCurrentEnvironmentRewards();

    // Scores

    /// -1 for `NONE`.
    int GetHighScore(ScoreType type) const;

    /// Raises the records of the selected mode and of the level's way to `scoreCollected`.
    void UpdateScore();

    // Environments and career levels

    CurrentStageype GetSelectedEnvironment() const { return globalGameData.selectedEnvironment; }
    void SelectNextEnvironment();
    int GetTotalUnlockedLevelOfCurrentEnvironment();

    /// Never past `totalLevels`.
    void UnlockNextLevelOfCurrentEnvironment();

    /// Marks the current level won and, when it was the newest one, opens the next and makes that current.
    void UnlockNextLevel(CurrentStageype stage);
    void UnlockNextLevel(int /*index*/) {}
    void NavigateToEnvironmentSelection();

    // The drag race

    void OpponentBeated() { globalGameData.OpponentBeated(); }
    bool IsRaceNumberEven() const { return globalGameData.selectedOpponentBikeIndex % 2 == 1; }

private:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    const MissionToComplete* specificVehicleMission() const;
    void countAnotherUnlockedLevel(CurrentStageype stage);

    bool storesLoaded_ = false;
};

/// The hub of the game's data; throws before it is made and once the game quits.
GlobalGameManager& game();

/// The player's coins, experience and belongings.
GameStateController& profile();

/// The global store: what is selected, the records and the control settings.
GlobalGameDataAsset& globalProgress();

}  // namespace pellion
