#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <string>
#include <vector>

namespace pellion {

class Fields;

/// One arena of "tables/arenas.json", from which its model is baked too. Places are (x, z) in metres.
struct ArenaLayout {
    struct Look {
        Color neon;  // the model's two lights
        Color trim;
        Color ground;
        Color zenith;
        Color horizon;
        Color disc;  // the sun or moon
        Vec3 discDirection{0};
        float discSize = 0;  // degrees
        float stars = 0;

        void fields(Fields& field);
    };

    struct Pillar {
        Vec2 at{0};
        float radius = 0;
        float height = 0;

        void fields(Fields& field);
    };

    struct Block {
        Vec2 at{0};
        Vec3 size{0};
        float yaw = 0;

        void fields(Fields& field);
    };

    /// A hole in the floor.
    struct Pit {
        Vec2 at{0};
        Vec2 size{0};

        void fields(Fields& field);
    };

    std::string key;
    Look look;
    std::vector<Vec2> outline;  // the wall's inner face: convex, and clockwise from above
    std::vector<Pillar> pillars;
    std::vector<Block> blocks;
    std::vector<Pit> pits;
    std::vector<Vec2> waypoints;
    /// Orders in which to visit the waypoints. Each takes in all of them, so that every rider passes the flag.
    std::vector<std::vector<int>> paths;

    void fields(Fields& field);
};

std::vector<ArenaLayout> loadArenaLayouts();

}  // namespace pellion
