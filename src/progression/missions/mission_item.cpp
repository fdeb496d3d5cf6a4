/*
 * Turns the ride's events into progress on the bound mission record. Each handler decides whether
 * its event concerns this mission and passes that to `countIf`, which adds, or `followIf`, which
 * replaces. Both end in the subclass's `UpdateProgress`, so the row is refreshed even by an event
 * that does not count.
 */
#include "progression/missions/mission_item.h"

#include "bike/rig/bike_controller.h"
#include "engine/scene/time.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/level_end_triggers.h"

#include <functional>

namespace pellion {

using enum MissionObjectiveType;

void MissionItem::bind(MissionPtr mission)
{
    // The handlers read the record without a null check, so a row must be bound before a ride
    // event reaches it.
    currentMissionData = std::move(mission);
    missionType = currentMissionData->missionObjectiveType;
}

void MissionItem::onEnable()
{
    // Calls through a member pointer stay virtual, so a subclass's override receives the event.
    const auto listen = [this](auto& event, auto operation) { whileEnabled(event, std::bind_front(operation, this)); };
    listen(MV_PlayerHandler::OnDistanceTraveled, &MissionItem::UpdateDistance);
    listen(MV_PlayerHandler::OnNearMiss, &MissionItem::UpdateNearMiss);
    listen(MV_PlayerHandler::OnComingNearMiss, &MissionItem::UpdateOnComingTrafficNearMiss);
    listen(MV_PlayerHandler::OnSpecificOverTake, &MissionItem::UpdateSpecificOverTake);
    listen(MV_PlayerHandler::OnGenericOverTake, &MissionItem::UpdateGenericOverTake);
    listen(BikeController::OnWheelieEvent, &MissionItem::UpdateWheelie);
    listen(MV_PlayerHandler::OnScoreUpdated, &MissionItem::UpdateScore);
    listen(MV_PlayerHandler::OnHighSpeed, &MissionItem::UpdateHighSpeed);
    listen(MV_PlayerHandler::OnWrongWay, &MissionItem::UpdateWrongWay);
    listen(MV_PlayerHandler::OnCombo, &MissionItem::UpdateCombo);
    listen(RoadPickup::OnPickupTriggerEvent, &MissionItem::UpdatePickup);
    listen(FinishPointScript::OnFinishPointTriggeredEvent, &MissionItem::UpdateFinishLine);
}

bool MissionItem::isOpen(MissionObjectiveType objective) const
{
    return missionType == objective && !currentMissionData->isComplete();
}

void MissionItem::countIf(bool counts, float amount)
{
    // The record is shared, so each enabled row of a mission adds its own amount: two at once
    // would make one near miss count as 2.
    followIf(counts, currentMissionData->currentProgress + amount);
}

void MissionItem::followIf(bool counts, float progress)
{
    if (counts)
        currentMissionData->currentProgress = progress;
    UpdateProgress();
}

void MissionItem::UpdateDistance(float newDistance)
{
    followIf(isOpen(DRIVETODISTANCE) || isOpen(BLOCKEDTRAFFIC), newDistance);
}

void MissionItem::UpdateNearMiss(MV_PlayerHandler&, int, NearMissSide)
{
    countIf(isOpen(NEARMISS));
}

void MissionItem::UpdateOnComingTrafficNearMiss(bool)
{
    countIf(isOpen(ONCOMINGNEARMISS));
}

void MissionItem::UpdateSpecificOverTake(VEHICLETYPE vehicleType)
{
    // A wanted kind counts here and a mission for any kind in `UpdateGenericOverTake`, so a pass
    // reported by both events is counted once.
    const bool isWanted =
        currentMissionData->requiresSpecificVehicle && currentMissionData->requiredVehicleType == vehicleType;
    const bool countsPasses =
        missionType == OVERTAKECARS || missionType == CHASE || (isWheelieOn && isOpen(WHEELIEOVERTAKE));
    countIf(isWanted && countsPasses);
}

void MissionItem::UpdateGenericOverTake()
{
    const bool countsPasses = isOpen(OVERTAKECARS) || (isWheelieOn && isOpen(WHEELIEOVERTAKE));
    countIf(!currentMissionData->requiresSpecificVehicle && countsPasses);
}

void MissionItem::UpdateWheelie(bool isWheelie)
{
    // Kept for the overtake handlers, which need to know whether the bike is on one wheel as it
    // passes.
    isWheelieOn = isWheelie;
    // Adds one frame's time per event, so 30 events at 0.02 seconds make 0.6.
    countIf(isWheelie && isOpen(WHEELIE), Time::delta());
}

void MissionItem::UpdateScore(float score)
{
    followIf(isOpen(SCORE), score);
}

void MissionItem::UpdateHighSpeed(bool isHighSpeed)
{
    countIf(isHighSpeed && isOpen(HIGHSPEED), Time::delta());
}

void MissionItem::UpdateWrongWay(bool isWrongWay)
{
    countIf(isWrongWay && isOpen(WRONGWAY), Time::delta());
}

void MissionItem::UpdateCombo(int comboCount)
{
    const auto count = static_cast<float>(comboCount);
    // Progress follows the combo down as well as up, and a count above the target is ignored. With
    // a target of 5, a combo of 3 gives 3, a drop to 0 gives 0, and a 6 changes nothing.
    followIf(isOpen(COMBO) && count <= currentMissionData->missionProgressToComplete, count);
}

void MissionItem::UpdatePickup(const RoadPickup& pickup)
{
    countIf(pickup.type == PickupToCollect::BADGE && isOpen(POLICEBADGE));
}

void MissionItem::UpdateFinishLine()
{
    // There is nothing to count on the way, so progress jumps straight to the target.
    followIf(isOpen(FINISHLINE), currentMissionData->missionProgressToComplete);
}

}  // namespace pellion
