#pragma once

#include "core/stores/mission_to_complete.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class MV_PlayerHandler;
class RoadPickup;
enum class NearMissSide;

/// The rows of a mission all share the level's own record, and keep that level alive.
using MissionPtr = std::shared_ptr<MissionToComplete>;

/// A row that shows one mission. While it is enabled it counts the ride's events into the mission's record.
class MissionItem : public Behaviour {
public:
    MissionPtr currentMissionData;
    MissionObjectiveType missionType = MissionObjectiveType::FINISHLINE;
    bool isMissionComplete = false;
    bool isWheelieOn = false;

    /// Shows the record's progress, and notices when the mission is done.
    virtual void UpdateProgress() = 0;

    // Each of these counts what it is told, if the mission is about that, and ends with `UpdateProgress`.
    virtual void UpdateDistance(float newDistance);
    virtual void UpdateNearMiss(MV_PlayerHandler& player, int score, NearMissSide side);
    virtual void UpdateOnComingTrafficNearMiss(bool isOnComingWay);
    virtual void UpdateSpecificOverTake(VEHICLETYPE vehicleType);
    virtual void UpdateGenericOverTake();
    virtual void UpdateWheelie(bool isWheelie);
    virtual void UpdateScore(float score);
    virtual void UpdateHighSpeed(bool isHighSpeed);
    virtual void UpdateWrongWay(bool isWrongWay);
    virtual void UpdateCombo(int comboCount);
    virtual void UpdatePickup(const RoadPickup& pickup);
    virtual void UpdateFinishLine();

protected:
    void bind(MissionPtr mission);

private:
    void onEnable() override;

    /// The mission has this objective and is still below its target.
    bool isOpen(MissionObjectiveType objective) const;
    void countIf(bool counts, float amount = 1);
    void followIf(bool counts, float progress);
};

}  // namespace pellion
