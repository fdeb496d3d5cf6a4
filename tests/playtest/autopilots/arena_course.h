#pragma once

#include "engine/base/math.h"

#include <optional>
#include <vector>

namespace pellion {

class MotorbikeController;

/// A bike that is taken to keep its velocity. Places are (x, z).
struct Mover {
    Vec2 position;
    Vec2 velocity;
};

/// Something round that kills on touch.
struct Hazard {
    Vec2 position;
    float radius;
    float lifeLeft;  // seconds
    bool canBeJumped;
};

/// What the arena autopilot knows when it plans.
struct ArenaOutlook {
    Vec2 aim;
    std::vector<Hazard> hazards;
    std::vector<Mover> rivals;
    std::optional<Mover> prey;  // the rival to cut off
    bool useNitro = false;
};

/// One way to ride the next moments: hold the bars like this for a while, and then head for the aim.
struct Manoeuvre {
    int steer = 0;
    float duration = 0;  // seconds
    bool brake = false;
    bool jump = false;
};

/// Rides a few dozen manoeuvres in a rough model of the bike, and answers what the best one does first.
Manoeuvre chooseManoeuvre(const MotorbikeController& bike, const ArenaOutlook& outlook);

inline Vec2 onFloor(Vec3 point)
{
    return {point.x, point.z};
}

}  // namespace pellion
