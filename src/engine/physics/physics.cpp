/*
 * Answers ray and overlap questions by going through the simulation's colliders one after another.
 * Layers, triggers and bounds sift out candidates first, and only what remains gets the exact
 * shape test. Results hold references to the colliders, not to the simulation's proxies.
 */
#include "engine/physics/physics.h"

#include "engine/physics/backend/simulation.h"
#include "engine/scene/scene_object.h"

namespace pellion::physics {
namespace {

using namespace physics_backend;

/// Visits the colliders that a question is about and that reach into `region`.
template <class Visit>
void forEachCandidate(const Bounds& region, LayerMask layers, Triggers triggers, Visit visit)
{
    Simulation& world = simulation();
    for (const auto& proxy : world.colliders()) {
        const Collider& collider = proxy->collider;
        // Layer and trigger setting are read from the collider itself and cost little, so they
        // come before the refresh.
        if (!(maskOf(collider.object().layer()) & layers) || (collider.isTrigger && triggers == Triggers::Ignore))
            continue;
        // Must come before the bounds are read, or a collider moved since the last step would be
        // tested where it used to be.
        world.refreshIfMoved(*proxy);
        if (proxy->bounds.intersects(region))
            visit(*proxy);
    }
}

std::vector<Ref<Collider>> overlapShape(const PlacedShape& probe, LayerMask layers, Triggers triggers)
{
    std::vector<Ref<Collider>> found;
    forEachCandidate(boundsAround(probe), layers, triggers, [&](const ColliderProxy& proxy) {
        if (shapesOverlap(probe, proxy.placed))
            found.emplace_back(proxy.collider);
    });
    return found;
}

}  // namespace

void setLayersMeet(int first, int second, bool meet)
{
    simulation().setLayersMeet(first, second, meet);
}

std::optional<RayHit> castRay(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers)
{
    direction = normalized(direction);
    // A direction without length points nowhere, so it hits nothing.
    if (direction == Vec3(0))
        return std::nullopt;

    length = std::min(length, 1e5f);  // an endless ray has no end point to work with
    // The box around the whole ray, from the origin to its end point.
    const Bounds reach = Bounds{origin, origin}.sweptBy(direction * length);
    std::optional<RayHit> nearest;
    forEachCandidate(reach, layers, triggers, [&](const ColliderProxy& proxy) {
        const auto hit = castRayAtShape(toBullet(origin), toBullet(direction), length, proxy.placed);
        // At equal distances the collider enabled first stays the answer.
        if (hit && (!nearest || hit->distance < nearest->distance))
            nearest =
                RayHit{proxy.collider, origin + direction * hit->distance, fromBullet(hit->normal), hit->distance};
    });
    return nearest;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    // The probe only points at this shape, which therefore has to outlive the call below.
    const btSphereShape sphere(radius);
    return overlapShape({&sphere, toBullet(center, Quat())}, layers, triggers);
}

std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers, Triggers triggers)
{
    // Bullet's box takes half sizes, so a size of 2 becomes 1.
    const btBoxShape box(toBullet(size * 0.5f));
    return overlapShape({&box, toBullet(center, rotation)}, layers, triggers);
}

}  // namespace pellion::physics
