#pragma once

#include "content/theme/icon.h"
#include "core/enumerations.h"
#include "engine/scene/template.h"

namespace pellion {

Icon missionIcon(MissionObjectiveType objective);

/// A `GPMissionItem`, 380 x 44.
Template hudRowTemplate();
/// A `PauseMissionItem`, 580 x 68.
Template listRowTemplate();

}  // namespace pellion
