#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace pellion {

/// Measures out the strip.
class RoadController final : public Behaviour {
public:
    static constexpr int START_ROAD_PARTS = 2;

    static inline Event<float /*newZPosition*/> FlagPositionUpdatedEvent;

    Ref<SceneObject> finishFlag;
    float FinishFlagDistance = 400;  // metres
    float ObjectHandicap = 27;       // metres from one road piece to the next
    Template roadPart;
    Ref<SceneObject> lastRoadPart;

    Ref<SceneObject> playerCar;
    Ref<SceneObject> opponentCar;

    void SpawnFlag();
    /// For a strip that is not laid on the highway.
    void SpawnRoad();

private:
    void onStart() override { SpawnFlag(); }
};

}  // namespace pellion
