/*
 * Answers what a level's missions ask for, clears their progress and lists the fields of a level
 * record. The mission queries share one search over totalMissions that stops at the first match,
 * so IsPickupMission and GetPickupMission go by the same mission. LevelDetailsCopyAsset makes
 * separate copies of a record.
 */
#include "core/stores/level_details.h"

#include "core/global_game_manager.h"
#include "engine/storage/fields.h"

#include <algorithm>

namespace pellion {
namespace {

constexpr int mostCheckPoints = 100;

// The constness of the list carries over to the result, so the const queries and the mutable
// GetPickupMission can share this. The pointer leads into the list and is lost when that
// reallocates.
template <class Missions>
auto* firstWith(Missions& missions, MissionObjectiveType objective)
{
    const auto found = std::ranges::find(missions, objective, &MissionToComplete::missionObjectiveType);
    return found == missions.end() ? nullptr : &*found;
}

}  // namespace

bool LevelDetails::IsPickupMission() const
{
    // Outside the career this is false even when GetPickupMission finds a mission.
    return globalProgress().selectedGameMode == SelectedMainModeType::CAREER &&
           firstWith(totalMissions, MissionObjectiveType::POLICEBADGE) != nullptr;
}

bool LevelDetails::isBlockersMission() const
{
    return firstWith(totalMissions, MissionObjectiveType::BLOCKEDTRAFFIC) != nullptr;
}

MissionToComplete* LevelDetails::GetPickupMission()
{
    return firstWith(totalMissions, MissionObjectiveType::POLICEBADGE);
}

void LevelDetails::resetMissionProgress()
{
    for (MissionToComplete& mission : totalMissions) {
        mission.currentProgress = 0;
    }
}

void LevelDetails::fields(Fields& field)
{
    field("levelID", levelID);
    field("modeType", modeType);
    field("wayType", wayType);
    field("finishPointDistance", finishPointDistance);
    field("totalCheckPoints", totalCheckPoints, 0, mostCheckPoints);
    field("levelTime", levelTime);
    field("objective", objective);
    field("cash", cash);
    field("totalMissions", totalMissions);
    field("bonusTime", bonusTime);
    field("bonusReward", bonusReward);
    field("HighScore", HighScore);
    field("powerRecommended", powerRecommended);
    field("levelXP", levelXP);
    field("isUnlocked", isUnlocked);
    field("isLevelWon", isLevelWon);
    field("isHighwayLevelWon", isHighwayLevelWon);
    field("isDesertLevelWon", isDesertLevelWon);
    field("isSnowLevelWon", isSnowLevelWon);
    field("isSwapped", isSwapped);
}

LevelDetailsCopyAsset LevelDetailsCopyAsset::duplicate() const
{
    // Copying the pointer alone would share the record, so a new one is built from its value. No
    // record gives an empty asset.
    return {levelDetails ? std::make_shared<LevelDetails>(*levelDetails) : nullptr};
}

}  // namespace pellion
