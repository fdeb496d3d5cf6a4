/*
 * Runs the life cycle of the shared game data and the rules that change progress. onCreate resets
 * the catalogues and the game state, onStart loads the three stores, and from then on SaveData may
 * write them on pause, on quit and before a purchase is paid for. The scoring and unlocking
 * methods change the stores in memory only, so a caller has to save afterwards. The free functions
 * at the end are shortcuts to the single instance and two of its parts.
 */
#include "core/global_game_manager.h"

#include "core/profile/global_data_handler.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

#include <algorithm>

namespace pellion {
namespace {

constexpr char tutorialKey[] = "Tutorial";

// Hands out a pointer into the scores so that UpdateScore can write the record in place. Null
// means that the mode keeps no record of its own.
int* recordOf(Scores& scores, SelectedMainModeType mode)
{
    switch (mode) {
    case SelectedMainModeType::CAREER: return &scores.careerModehighScore;
    case SelectedMainModeType::ENDLESS: return &scores.endlessModeHighScore;
    case SelectedMainModeType::TIMETRIAL: return &scores.timeTrialHighScore;
    default: return nullptr;
    }
}

}  // namespace

void GlobalGameManager::onCreate()
{
    gameStateController.Init();
    carFactory.Init();
    levelFactory.Init();
    sectionFactory.Init();
    playerFactory.Init();
    // The flag is only raised here; tutorialCompleted lowers it again.
    if (!getIfTutorialDone()) {
        isTutorialLevel = true;
    }
}

void GlobalGameManager::onStart()
{
    LoadLevelData();
    garageData.LoadData();
    globalGameData.LoadData();
    // Set last, so if one of the loads throws, SaveData goes on doing nothing and cannot write
    // half-loaded stores over the player's progress.
    storesLoaded_ = true;
}

void GlobalGameManager::onApplicationPause(bool paused)
{
    if (paused) {
        SaveData();
    }
}

/// In place of the base's handling, so `Instance` keeps answering whatever else quits after this.
void GlobalGameManager::onApplicationQuit()
{
    SaveData();
}

Routine GlobalGameManager::loadAllGameData()
{
    logInfo("1994 : Here in the load all data");
    co_await GlobalDataHandler::Instance()->initGlobalDataHandler();
}

void GlobalGameManager::SaveData()
{
    // Before the first frame, and in a duplicate, the stores hold shipped data and not the player's.
    if (!storesLoaded_) {
        return;
    }
    levelData.SaveData();
    garageData.SaveData();
    globalGameData.SaveData();
    gameStateController.retryFailedSave();
}

void GlobalGameManager::payForPurchase(int price)
{
    SaveData();
    gameStateController.addToCoins(-price);
}

void GlobalGameManager::ClearData()
{
    levelData.ClearData();
    garageData.ClearData();
    globalGameData.ClearData();
}

bool GlobalGameManager::getIfTutorialDone() const
{
    // Only the presence of the key counts; the 1 that tutorialCompleted stores is not looked at.
    return preferences().hasKey(tutorialKey);
}

void GlobalGameManager::tutorialCompleted()
{
    preferences().setInt(tutorialKey, 1);
    preferences().save();
    isTutorialLevel = false;
}

const MissionToComplete* GlobalGameManager::specificVehicleMission() const
{
    // Outside career mode the level's missions do not apply, so no vehicle is required even if
    // levelDetails still holds such a mission.
    if (globalGameData.selectedGameMode != SelectedMainModeType::CAREER) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(levelDetails->totalMissions, &MissionToComplete::requiresSpecificVehicle);
    // The pointer leads into the mission list of levelDetails, so use it before that list changes
    // or another level is chosen.
    return found == levelDetails->totalMissions.end() ? nullptr : &*found;
}

VEHICLETYPE GlobalGameManager::GetRequiredVehicleType() const
{
    const MissionToComplete* mission = specificVehicleMission();
    return mission ? mission->requiredVehicleType : VEHICLETYPE::NONE;
}

void GlobalGameManager::ResetMissionProgress()
{
    // Resets the level at this index in every environment, not just in the selected one.
    for (const LevelBasedOnEnviroment& entry : levelData.levelsBasedOnEnvironmentList) {
        entry.levels.at(globalGameData.currentLevel)->resetMissionProgress();
    }
    // levelDetails may be a copy of a stored record, which the loop above would not reach.
    levelDetails->resetMissionProgress();
}

BikeModel* GlobalGameManager::GetBikeByXpLevel(int xpLevel)
{
    const auto found = std::ranges::find(garageData.bikes, xpLevel, &BikeModel::requiredXPLevel);
    return found == garageData.bikes.end() ? nullptr : &*found;
}

void GlobalGameManager::UpgradeBikeEngine(int bikeIndex, int upgradeValue)
{
    garageData.bikes.at(bikeIndex).SetEngineUpgrade(upgradeValue);
}

RewardsBasedOnEnvironment* GlobalGameManager::GetCurrentEnvironmentRewards()
{
    auto& lists = globalGameData.rewardsFactory.rewards;
    const auto found = std::ranges::find(lists, CurrentStageype::BEACH, &RewardsBasedOnEnvironment::environment);
    return found == lists.end() ? nullptr : &*found;
}

int GlobalGameManager::GetHighScore(ScoreType type) const
{
    const Scores& scores = globalGameData.scores;
    switch (type) {
    case ScoreType::CAREER: return scores.careerModehighScore;
    case ScoreType::TIMETRIAL: return scores.timeTrialHighScore;
    case ScoreType::ENDLESS: return scores.endlessModeHighScore;
    case ScoreType::ONEWAY: return scores.oneWayHighScore;
    case ScoreType::TWOWAY: return scores.twoWayHighScore;
    default: return -1;
    }
}

void GlobalGameManager::UpdateScore()
{
    Scores& scores = globalGameData.scores;
    // The cast drops any fraction: 1200.9 counts as 1200 and leaves a record of 1500 alone.
    const int score = static_cast<int>(globalGameData.scoreCollected);
    if (int* modeRecord = recordOf(scores, globalGameData.selectedGameMode)) {
        *modeRecord = std::max(*modeRecord, score);
    }
    // A reference, so the next line writes straight into the store. This record is raised in every
    // mode, including those for which recordOf gives null.
    int& wayRecord = IsTwoWayMode() ? scores.twoWayHighScore : scores.oneWayHighScore;
    wayRecord = std::max(wayRecord, score);
}

void GlobalGameManager::SelectNextEnvironment()
{
    const int next = static_cast<int>(globalGameData.selectedEnvironment) + 1;
    // Wraps round after the last one: with 4 environments, 3 leads to 4, which is out of range and
    // becomes 0.
    globalGameData.selectedEnvironment = static_cast<CurrentStageype>(next < totalEnvironments ? next : 0);
}

int GlobalGameManager::GetTotalUnlockedLevelOfCurrentEnvironment()
{
    const int* count = globalGameData.unlockedLevelsOf(GetSelectedEnvironment());
    // An environment without a counter is taken to have just its first level open.
    return count ? *count : 1;
}

void GlobalGameManager::countAnotherUnlockedLevel(CurrentStageype stage)
{
    // The count stops at the total: with 10 levels, a count of 10 would become 11 and is held at
    // 10. A stage without a counter is passed over.
    if (int* count = globalGameData.unlockedLevelsOf(stage)) {
        *count = std::min(*count + 1, globalGameData.totalLevels);
    }
}

void GlobalGameManager::UnlockNextLevelOfCurrentEnvironment()
{
    countAnotherUnlockedLevel(GetSelectedEnvironment());
}

void GlobalGameManager::UnlockNextLevel(CurrentStageype stage)
{
    const LevelList* levels = levelData.GetLevelDetailsBasedOnGivenEnvironment(stage);
    if (!levels) {
        throw Fault(nameOf(stage) + " has no levels");
    }
    const int id = levelDetails->levelID;
    const LevelDetailsPtr won = levels->at(id);
    // Level ids count from 0 and the counter from 1. With 5 levels open the newest has id 4, so
    // winning it opens id 5, while winning id 2 again opens nothing and only marks that level won.
    const bool wasNewest = GetTotalUnlockedLevelOfCurrentEnvironment() == id + 1;
    if (wasNewest && globalGameData.currentLevel < globalGameData.totalLevels - 1) {
        levels->at(id + 1)->isUnlocked = true;
        ++globalGameData.currentLevel;
        countAnotherUnlockedLevel(stage);
    }
    // The mark goes on the record from the store's list, since levelDetails may be a mere copy of
    // it.
    won->isLevelWon = true;
    levelData.SetCurrentEnvLevelsData(won, stage);
}

void GlobalGameManager::NavigateToEnvironmentSelection()
{
    // Cleared before the event is raised, so listeners already see it as false.
    loadGameplayAfterGameOver = false;
    OnNavigateToEnvironmentSelection.raise();
}

GlobalGameManager& game()
{
    return *GlobalGameManager::Instance();
}

GameStateController& profile()
{
    return game().gameStateController;
}

GlobalGameDataAsset& globalProgress()
{
    return game().globalGameData;
}

}  // namespace pellion
