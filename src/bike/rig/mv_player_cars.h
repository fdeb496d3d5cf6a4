#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace pellion {

/// The bikes that a ride can spawn, in the garage's order.
struct MV_PlayerCars {
    struct Car {
        Template playerCar;
        float maxSpeed = 0;     // km/h
        float maxHandling = 0;  // m/s sideways
        float maxBraking = 0;   // m/s²
        bool unlocked = false;  // these two as shipped; the garage keeps the player's own
        int price = 0;
    };

    std::vector<Car> cars;
};

}  // namespace pellion
