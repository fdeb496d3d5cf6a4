#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MV_TrafficCar;
class MV_TrafficPooling;
class ObjectPool;

/// Changes a setting of all the traffic at once. The pools read theirs as they start, so call it from a builder.
class GameplayEditorScript final : public Behaviour {
public:
    Ref<MV_TrafficPooling> trafficPooling;
    int newFrequence = 1;

    Ref<ObjectPool> pool;
    int newPreloadAmount = 1;
    int newLimitAmount = 1;

    std::vector<Ref<MV_TrafficCar>> trafficCars;
    float shadowYPositionOffset = 0.2f;  // nothing reads it yet

    void UpdateTrafficCarFrequency();
    void ChangePreloadAmountInPool();
    /// Sizes each car's shadow from its body.
    void UpdateTrafficCarsOffset();
};

}  // namespace pellion
