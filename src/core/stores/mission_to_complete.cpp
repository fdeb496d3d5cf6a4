/*
 * Names the fields that make up a mission record, from its conditions and objective to the target
 * and the progress that isComplete compares.
 */
#include "core/stores/mission_to_complete.h"

#include "engine/storage/fields.h"

namespace pellion {

void MissionToComplete::fields(Fields& field)
{
    field("needsToCompletedInOneRide", needsToCompletedInOneRide);
    field("requiresSpecificVehicle", requiresSpecificVehicle);
    field("missionObjectiveType", missionObjectiveType);
    field("requiredVehicleType", requiredVehicleType);
    field("missionProgressToComplete", missionProgressToComplete);
    field("currentProgress", currentProgress);
}

}  // namespace pellion
