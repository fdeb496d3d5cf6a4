#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <vector>

namespace pellion {

/// A small generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when they are equal. With reversed bounds it counts down.
    int range(int low, int high);
    /// Between the two, in either order.
    float range(float from, float to);
    /// In [0, 1).
    float value();
    Vec3 insideUnitSphere();
    /// The numbers from 0 to `count` - 1 in any order.
    std::vector<int> permutation(int count);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// For everything that can change how a run goes.
Random& gameRandom();
/// For what is only seen or heard, so that drawing or not drawing never changes a run.
Random& effectsRandom();

void seedRandom(std::uint64_t seed);

}  // namespace pellion
