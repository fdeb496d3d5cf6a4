#pragma once

#include <vector>

namespace pellion {

/// A stretch along one axis, in metres.
struct Span {
    float least = 0;
    float most = 0;
};

/// A car or blocker, and all that it may do in the next few seconds.
struct Obstacle {
    Span across;           // x
    Span along;            // metres ahead of the bike
    Span speed;            // m/s along the road
    float drift = 0;       // m/s sideways
    float driftLimit = 0;  // metres
};

/// Something worth having: to be within `across` when drawing level with a point that moves along the road.
struct Prize {
    Span across;
    float ahead = 0;  // metres
    float speed = 0;  // m/s
    float worth = 0;
};

struct RoadAhead {
    float x = 0;            // where the bike would settle if the steering were let go now
    float speed = 0;        // m/s
    Span preferred{-6, 6};  // it leaves this part of the road only for a reason
    std::vector<Obstacle> obstacles;
    std::vector<Prize> prizes;
};

struct Line {
    float aim = 0;     // the x to steer for now
    float danger = 0;  // 0 when the whole line is clear; more the sooner it hits something
};

/// The best line over the next three seconds, for a bike whose speed goes toward `finalSpeed` at `acceleration`.
Line planLine(const RoadAhead& road, float finalSpeed, float acceleration);

}  // namespace pellion
