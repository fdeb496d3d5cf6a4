#pragma once

#include "core/enumerations.h"
#include "engine/scene/template.h"

namespace pellion {

class MV_RoadPooling;

inline constexpr CurrentStageype highwayEnvironments[] = {CurrentStageype::BEACH, CurrentStageype::CITY,
                                                          CurrentStageype::DESERT, CurrentStageype::SNOW};
inline constexpr int patchesPerEnvironment = 4;
inline constexpr float patchLength = 100;  // metres

/// Such as "road/beach_backdrop".
std::string roadModel(CurrentStageype environment, std::string_view part);

Template roadPatch(CurrentStageype environment, int index);

/// The patches of every environment; the run manager has the pool lay those of one.
MV_RoadPooling& addRoadPool(SceneObject& parent);

}  // namespace pellion
