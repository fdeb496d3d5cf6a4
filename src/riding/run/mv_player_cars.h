#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace pellion {

/// The bikes that a ride can spawn, in the garage's order.
struct MV_PlayerCars {
    struct Entry {
        Template playerCar;  // its root carries the vehicle controller and the player handler
        float maxSpeed = 0;
        float maxHandling = 0;
        float maxBraking = 0;
        bool unlocked = false;
        int price = 0;
    };

    std::vector<Entry> cars;
};

}  // namespace pellion
