#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Leans a bike's model into its turns, lifts its nose in a jump and spins its wheels. It goes by how its own object
/// has moved, whatever drives that.
class BikePose final : public Behaviour {
public:
    Ref<SceneObject> model;  // a child, with its origin on the ground
    std::vector<Ref<SceneObject>> wheels;
    float wheelRadius = 0.42f;   // metres
    float fullLean = 40;         // degrees
    float fullLeanAt = 55;       // m/s² of cornering
    float pitchPerClimb = 1.3f;  // degrees for each m/s upward
    float leanLag = 0.09f;       // seconds

private:
    void onLateUpdate() override;

    Vec3 lastPosition_{0};
    float lastHeading_ = 0;
    Vec3 tilt_{0};  // Euler angles
    Vec3 tiltRate_{0};
};

}  // namespace pellion
