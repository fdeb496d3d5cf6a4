#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// The patches of one environment.
struct RoadPatchDetails {
    bool useRandomPatches = false;
    CurrentStageype stageype = CurrentStageype::NONE;
    int totalPatchesToSpawn = 4;
    std::vector<Ref<SceneObject>> roadObjectsList;  // each made from a template, with a `Road`
};

struct RoadObjects {
    Ref<SceneObject> roadObject;
};

/// Lays copies of the environment's patches end to end, and moves each to the front once the camera has left it.
class MV_RoadPooling final : public Behaviour {
public:
    std::vector<RoadPatchDetails> roadPatchDetailsList;
    int roadAmountInPool = 10;  // times that the set is laid
    CurrentStageype stageType = CurrentStageype::BEACH;

    // These take no part in building or moving the road.
    bool automaticRoadLength = true;
    float manualRoadLength = 60;
    float roadWidth = 13.5f;
    LayerMask asphaltLayer = 0;
    std::vector<int> randomBeachPatchIndexes;

    RoadPatchDetails currentPatch;
    std::vector<RoadObjects> beachObjects;  // the chosen set's patches, whatever the environment
    int totalBeachPatchToSpawn = 2;         // slots in one cycle
    std::vector<int> finishedNumbers;       // the random order, for a set that has one
    std::vector<Ref<SceneObject>> roads;    // the copies
    std::vector<float> roadLength;          // metres, by slot
    float totalRoadLength = 0;
    Ref<SceneObject> reference;
    bool animateNow = false;

    /// Builds the road of `stageType`, and destroys the other environments' patches.
    void CreateRoadObjects();
    /// Of an entry of `beachObjects`, in metres.
    float GetRoadLength(int roadIndex) const;

private:
    void onUpdate() override;

    void CreateRoads();
};

class RoadManager final : public Component {
public:
    int roadIndex = 0;
};

}  // namespace pellion
