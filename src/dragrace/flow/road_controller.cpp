/*
 * Puts the finish flag at its distance when the scene starts and passes that distance on, and
 * extends the road on request from wherever its last piece lies.
 */
#include "dragrace/flow/road_controller.h"

#include "core/helpers/object_extensions.h"

namespace pellion {

void RoadController::SpawnFlag()
{
    TransformExtensions::SetLocalPositionZ(*finishFlag, FinishFlagDistance);
    FlagPositionUpdatedEvent.raise(FinishFlagDistance);
}

void RoadController::SpawnRoad()
{
    lastRoadPart = instantiate(roadPart, lastRoadPart->position() + worldRight * ObjectHandicap, {});
}

}  // namespace pellion
