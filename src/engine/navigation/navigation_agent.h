#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace pellion {

struct NavigationPlace;

/// Drives its object over the navigation mesh like a vehicle: always the way it faces, slowing down for tight turns.
/// It goes on from wherever the object is, so other code may move or turn that. Agents do not avoid one another.
/// Disabling it forgets its destination and speed, and leaves the object alone.
class NavigationAgent final : public Component {
public:
    float speed = 10;            // metres a second
    float acceleration = 20;     // metres a second squared, braking too
    float turnRate = 180;        // degrees a second
    float stoppingDistance = 0;  // metres short of the destination
    float baseOffset = 0;        // metres from the ground up to the object
    bool isHalted = false;       // brakes, but keeps its destination

    /// A destination that cannot be reached is approached as closely as can be.
    void setDestination(Vec3 destination);
    void clearDestination() { destination_.reset(); }
    std::optional<Vec3> destination() const { return destination_; }
    /// Within the stopping distance of the end of its way, as of its last step.
    bool hasArrived() const { return hasArrived_; }

    Vec3 velocity() const;
    /// Only the part along the way it faces counts.
    void setVelocity(Vec3 velocity);

    /// Puts it at rest on the mesh near `position`. False when there is none, and then it stays where it was.
    bool warp(Vec3 position);

    /// Enabled, and on a mesh or close enough to step onto one.
    bool isOnMesh() const;

private:
    friend class NavigationSystem;

    struct Course {
        float heading;  // degrees
        float speed;    // metres a second
    };

    void onEnable() override;
    void onDisable() override;

    std::optional<NavigationPlace> place() const;
    void drive(float seconds);
    Course plan(const NavigationPlace& here, float heading);

    std::optional<Vec3> destination_;
    float currentSpeed_ = 0;
    bool hasArrived_ = false;
};

}  // namespace pellion
