#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <optional>
#include <vector>

// Questions to the physical world, and its settings. Answers are about the colliders where they stand at this moment,
// with their fields as at the last step.
namespace pellion::physics {

inline constexpr Vec3 gravity{0, -9.81f, 0};  // m/s²

/// Whether colliders on two layers collide and set off each other's triggers. At first every pair does; a change
/// holds from the next step and outlives a scene load.
void setLayersMeet(int first, int second, bool meet);

enum class Triggers { Report, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The nearest collider along the ray, leaving out any that the ray starts in.
std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float length, LayerMask layers = allLayers,
                              Triggers triggers = Triggers::Report);

// These two list the colliders in the order in which they were enabled.

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                                         Triggers triggers = Triggers::Report);
std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers = allLayers,
                                      Triggers triggers = Triggers::Report);

}  // namespace pellion::physics
