#pragma once

namespace pellion {

struct StageDataAsset;

/// Fills in the pickups, blockers, gantries, their particles, and the marks of a mission's car.
void addStageTemplates(StageDataAsset& stage);

}  // namespace pellion
