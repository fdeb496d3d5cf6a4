/*
 * Turns a mission record into the wordings that the rows show. `missionSentence` covers every
 * objective in full, and the headline and the achievement fall back on it where they have no
 * wording of their own. The two progress functions format the same numbers, as one string for the
 * HUD row or as two parts for the list rows. Nothing here changes the record.
 */
#include "progression/missions/mission_texts.h"

#include "engine/base/number_text.h"

namespace pellion {
namespace {

using enum MissionObjectiveType;

std::string targetOf(const MissionToComplete& mission)
{
    return toText(mission.missionProgressToComplete);
}

/// " CARS", or the kind that is asked for: " BUS".
std::string carsText(const MissionToComplete& mission)
{
    return mission.requiresSpecificVehicle ? " " + std::string(nameOf(mission.requiredVehicleType)) : " CARS";
}

}  // namespace

std::string missionSentence(const MissionToComplete& mission)
{
    const std::string target = targetOf(mission);
    // "ANY" only makes sense without a fixed kind: "OVERTAKE ANY 5 CARS", but "OVERTAKE 5 BUS".
    const std::string any = mission.requiresSpecificVehicle ? "" : "ANY ";
    const std::string cars = carsText(mission);
    switch (mission.missionObjectiveType) {
    case FINISHLINE: return "REACH FINISHLINE";
    case OVERTAKECARS: return "OVERTAKE " + any + target + cars;
    case DRIVETODISTANCE: return "RIDE " + target + " KMs";
    case WHEELIE: return "WHEELIE YOUR BIKE FOR " + target + " SEC";
    case SCORE: return "GET " + target + " SCORE";
    case HIGHSPEED: return "DRIVE ON HIGH SPEED FOR " + target + " SEC";
    case NEARMISS: return "NEAR MISS " + any + target + cars;
    case ONCOMINGNEARMISS: return target + " NEAR MISS IN ONCOMING TRAFFIC";
    case WRONGWAY: return "RIDE IN ONCOMING TRAFFIC FOR " + target + " SEC";
    case COMBO: return "GET " + target + "X COMBO";
    case WHEELIEOVERTAKE: return "OVERTAKE " + target + cars + " DURING WHEELIE";
    case POLICEBADGE: return "COLLECT " + target + " POLICE BADGES";
    case BLOCKEDTRAFFIC: return "DRIVE " + target + " KMs IN BLOCKED TRAFFIC";
    case CHASE: return "CHASE " + target + cars;
    }
    // Reached only by a value outside the listed objectives.
    return {};
}

std::string missionHeadline(const MissionToComplete& mission)
{
    const std::string target = targetOf(mission);
    switch (mission.missionObjectiveType) {
    case DRIVETODISTANCE: return "DISTANCE " + target + " KMs";
    // Headlines such as this one leave the target out; the tally in the same row shows it.
    case WHEELIE: return "WHEELIE";
    case SCORE: return "SCORE " + target + " POINTS";
    case HIGHSPEED: return "HIGH SPEED " + target + " SEC";
    case ONCOMINGNEARMISS: return "ONCOMING NEAR MISS";
    case WRONGWAY: return "ON COMING TRAFFIC";
    case COMBO: return "COMBO";
    case WHEELIEOVERTAKE: return "WHEELIE OVERTAKE";
    case POLICEBADGE: return "COLLECT " + target + " BADGES";
    case BLOCKEDTRAFFIC: return "DRIVE " + target + " KM";
    // The finish line, overtakes, near misses and chases use the full sentence.
    default: return missionSentence(mission);
    }
}

std::string missionAchievement(const MissionToComplete& mission)
{
    const std::string target = targetOf(mission);
    switch (mission.missionObjectiveType) {
    case HIGHSPEED: return "DRIVE AT HIGH SPEED FOR " + target + " SEC";
    case WRONGWAY: return "ON COMING TRAFFIC FOR " + target + " SEC";
    case COMBO: return "GET " + target + " X COMBO";
    // These two have no wording, so the HUD row's completion event carries an empty text for them.
    case POLICEBADGE:
    case BLOCKEDTRAFFIC: return {};
    default: return missionSentence(mission);
    }
}

std::string missionTally(const MissionToComplete& mission)
{
    switch (mission.missionObjectiveType) {
    case FINISHLINE: return {};
    case DRIVETODISTANCE:
    case WHEELIE:
    case HIGHSPEED:
    case WRONGWAY:
    // Distances and seconds grow in fractions, so they keep one decimal.
    case BLOCKEDTRAFFIC: return toFixed(mission.currentProgress, 1) + "/" + targetOf(mission);
    // The cast drops the fraction, so a score of 499.7 reads "499/500" and does not look finished
    // too early.
    default: return toText(static_cast<int>(mission.currentProgress)) + "/" + targetOf(mission);
    }
}

MissionProgressTexts missionProgressTexts(const MissionToComplete& mission)
{
    const float progress = mission.currentProgress;
    const std::string total = " / " + targetOf(mission);
    switch (mission.missionObjectiveType) {
    case FINISHLINE: return {};
    case OVERTAKECARS:
    case NEARMISS:
    // The kind stands with the current count and not with the total: "2 BUS" and " / 5".
    case CHASE: return {toText(progress) + carsText(mission), total};
    case DRIVETODISTANCE:
    case BLOCKEDTRAFFIC: return {toFixed(progress, 1) + " KMs", total + " KMs"};
    case WHEELIE: return {toFixed(progress, 1) + " SEC", total + " SEC"};
    case SCORE: return {toFixed(progress, 0), total};
    case HIGHSPEED:
    case WRONGWAY:
        // Both halves are cut to whole seconds here, so the target does not go through `targetOf`
        // as in the other cases.
        return {toFixed(progress, 0) + " SEC", " / " + toFixed(mission.missionProgressToComplete, 0) + " SEC"};
    default: return {toText(progress), total};
    }
}

}  // namespace pellion
