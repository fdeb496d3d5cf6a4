/*
 * Holds the career levels of each environment and finds, swaps, resets and stores them. Levels are
 * shared through pointers, so a change made through a returned one shows in the lists as well. A
 * level's ID starts out as its position, but swapping moves the level together with its ID; some
 * lookups here go by position and others by ID. Saving writes copies with mission progress
 * removed, and loading replaces the lists only after the whole file has passed its checks.
 */
#include "core/stores/level_data_asset.h"

#include "core/global_game_manager.h"
#include "core/stores/store_file.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

#include <algorithm>

namespace pellion {
namespace {

constexpr int levelTimeAfterClearing = 100;  // seconds

// With 12 levels the IDs must lie from 0 to 11, which keeps them usable as positions. They need
// not match their own position, since swapped levels are stored as they stand.
void requireUsableLevels(Fields& field, const LevelList& levels)
{
    const auto idFits = [&](const LevelDetailsPtr& level) {
        return level->levelID >= 0 && level->levelID < std::ssize(levels);
    };
    field.require(!levels.empty(), "levels", "holds an empty list");
    field.require(std::ranges::all_of(levels, idFits), "levels", "holds a levelID outside its list");
}

}  // namespace

void LevelBasedOnEnviroment::fields(Fields& field)
{
    field("stageype", stageype);
    field("levels", levels);
    requireUsableLevels(field, levels);
}

void LevelDataAsset::fields(Fields& field)
{
    field("levelsBasedOnEnvironmentList", levelsBasedOnEnvironmentList);
    field("levelTimeTakenList", levelTimeData.levelTimeTakenList);
}

void LevelDataAsset::LoadData()
{
    // The stored lists carry no stage and are matched to the environments by order, so reordering
    // the environments would hand them each other's levels. A file with fewer lists is accepted,
    // and the remaining environments keep the levels they have.
    std::vector<LevelList> stored;
    const bool loaded = loadStoreFile(fileName, [&](Fields& field) {
        field("levels", stored);
        field.require(stored.size() <= levelsBasedOnEnvironmentList.size(), "levels", "holds too many lists");
        for (const LevelList& levels : stored) {
            requireUsableLevels(field, levels);
        }
    });
    for (std::size_t i = 0; loaded && i < stored.size(); ++i) {
        levelsBasedOnEnvironmentList[i].levels = std::move(stored[i]);
    }
}

void LevelDataAsset::SaveData() const
{
    // Works on copies, because resetting the live levels would wipe the progress of a mission
    // under way.
    auto lists = snapshot();
    for (auto& levels : lists) {
        std::ranges::for_each(levels, &LevelDetails::resetMissionProgress);
    }
    saveStoreFile(fileName, [&](Fields& field) { field("levels", lists); });
}

// Copies the levels themselves rather than their pointers, so changes to the result do not reach
// the live ones.
std::vector<std::vector<LevelDetails>> LevelDataAsset::snapshot() const
{
    std::vector<std::vector<LevelDetails>> lists;
    for (const LevelBasedOnEnviroment& entry : levelsBasedOnEnvironmentList) {
        auto& copies = lists.emplace_back();
        for (const LevelDetailsPtr& level : entry.levels) {
            copies.push_back(*level);
        }
    }
    return lists;
}

void LevelDataAsset::ClearData()
{
    for (LevelBasedOnEnviroment& entry : levelsBasedOnEnvironmentList) {
        int position = 0;
        for (const LevelDetailsPtr& level : entry.levels) {
            // Evening levels turn into sunny or night ones at random, so after one clearing none
            // is left and later clearings keep the modes.
            if (level->modeType == ModeType::EVENING) {
                level->modeType = gameRandom().range(0, 2) == 0 ? ModeType::SUNNY : ModeType::NIGHT;
            }
            // Renumbers by current position: levels that were swapped stay where they are and take
            // the ID of their new place. Only the first level of each environment is then
            // unlocked.
            level->levelID = position++;
            level->levelTime = levelTimeAfterClearing;
            level->isSwapped = false;
            level->isUnlocked = level->levelID == 0;
            level->isLevelWon = false;
            level->resetMissionProgress();
        }
    }
}

LevelList* LevelDataAsset::GetLevelDetailsBasedOnSelectedEnvironment()
{
    return GetLevelDetailsBasedOnGivenEnvironment(game().GetSelectedEnvironment());
}

// The result points at the live list, so changes through it take effect at once. It is null for a
// stage that has no entry.
LevelList* LevelDataAsset::GetLevelDetailsBasedOnGivenEnvironment(CurrentStageype stage)
{
    const auto found = std::ranges::find(levelsBasedOnEnvironmentList, stage, &LevelBasedOnEnviroment::stageype);
    return found == levelsBasedOnEnvironmentList.end() ? nullptr : &found->levels;
}

// The argument is used as a position in the list, and `at` throws if it lies outside. Null means
// that the selected environment has no levels.
LevelDetailsPtr LevelDataAsset::GetLevelDetailsByID(int levelID)
{
    const LevelList* levels = GetLevelDetailsBasedOnSelectedEnvironment();
    return levels ? levels->at(levelID) : nullptr;
}

void LevelDataAsset::SetCurrentEnvLevelsData(const LevelDetailsPtr& newLevelData, CurrentStageype stage)
{
    const int id = newLevelData->levelID;
    for (LevelBasedOnEnviroment& entry : levelsBasedOnEnvironmentList) {
        // Replaces the level only if the one at that position still has the same ID; after a swap
        // the two can differ, and then nothing is changed.
        if (entry.stageype == stage && entry.levels.at(id)->levelID == id) {
            entry.levels.at(id) = newLevelData;
        }
    }
}

// Searches by ID, since a swapped level no longer stands at its own number. After positions 2 and
// 5 of a fresh list are swapped, the level with ID 5 gives 2. The result is -1 if nothing matches.
int LevelDataAsset::getSelectedLevelNumber(const LevelDetails& details)
{
    const LevelList* levels = GetLevelDetailsBasedOnSelectedEnvironment();
    if (!levels) {
        return -1;
    }
    const auto found = std::ranges::find(*levels, details.levelID, &LevelDetails::levelID);
    return found == levels->end() ? -1 : static_cast<int>(found - levels->begin());
}

void LevelDataAsset::SwapLevels(int toSwap, int swapWith)
{
    if (LevelList* levels = GetLevelDetailsBasedOnSelectedEnvironment()) {
        std::swap(levels->at(toSwap), levels->at(swapWith));
        // Marks the level that has just arrived at `toSwap`; the one that went the other way keeps
        // its flag as it was.
        levels->at(toSwap)->isSwapped = true;
        logInfo("Level Swapped!");
    }
}

bool LevelDataAsset::isLevelWon(CurrentStageype stage, int levelIndex)
{
    const LevelList* levels = GetLevelDetailsBasedOnGivenEnvironment(stage);
    return levels && levels->at(levelIndex)->isLevelWon;
}

// The list does not grow here: a number without an entry makes `at` throw.
void LevelDataAsset::UpdateTimeTakenForLevel(int levelNumber, float timeTaken)
{
    levelTimeData.levelTimeTakenList.at(levelNumber) = timeTaken;
}

}  // namespace pellion
