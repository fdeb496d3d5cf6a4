#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace pellion {

/// How one part of one node's local pose changes over time, in the game's axes.
struct KeyframeTrack {
    enum class Target { Position, Rotation, Scale };

    std::string node;
    Target target = Target::Position;
    bool stepped = false;      // holds each key until the next
    std::vector<float> times;  // seconds, rising
    std::vector<Vec4> values;  // x, y, z; and w for a rotation

    // Before the first key and after the last, those keys hold.
    Vec3 vectorAt(float time) const;
    Quat rotationAt(float time) const;
};

/// The rotation that a key's x, y, z and w stand for.
inline Quat asRotation(Vec4 value)
{
    return {value.w, value.x, value.y, value.z};
}

/// An animation as a model file holds it.
struct KeyframeClip {
    std::string name;
    float length = 0;  // seconds
    std::vector<KeyframeTrack> tracks;
};

}  // namespace pellion
