#pragma once

#include "core/enumerations.h"

namespace pellion {

class Fields;

/// One mission of a career level.
struct MissionToComplete {
    bool needsToCompletedInOneRide = false;
    bool requiresSpecificVehicle = false;
    MissionObjectiveType missionObjectiveType = MissionObjectiveType::FINISHLINE;
    VEHICLETYPE requiredVehicleType = VEHICLETYPE::NONE;
    float missionProgressToComplete = 0;  // the target, in the objective's unit: km, seconds, points or a count
    float currentProgress = 0;            // of the running or the last ride

    bool isComplete() const { return currentProgress >= missionProgressToComplete; }

    void fields(Fields& field);
};

}  // namespace pellion
