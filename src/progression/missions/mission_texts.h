#pragma once

#include "core/stores/mission_to_complete.h"

#include <string>

// The wordings of a mission. Each is empty for an objective that has none.
namespace pellion {

/// Short enough for the HUD: "SCORE 500 POINTS".
std::string missionHeadline(const MissionToComplete& mission);
/// For lists: "GET 500 SCORE". It does not say whether the mission must be done in one ride.
std::string missionSentence(const MissionToComplete& mission);
/// What has been achieved, once it has.
std::string missionAchievement(const MissionToComplete& mission);

/// "1.5/3".
std::string missionTally(const MissionToComplete& mission);

struct MissionProgressTexts {
    std::string current;  // "1.5 KMs"
    std::string total;    // " / 3 KMs"
};

MissionProgressTexts missionProgressTexts(const MissionToComplete& mission);

}  // namespace pellion
