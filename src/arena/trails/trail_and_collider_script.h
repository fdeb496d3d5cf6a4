#pragma once

#include "arena/arena_tags.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class KestoAiVehicle;
class RigidBody;

/// Lays the solid blocks of a light trail behind a moving bike, from a fixed pool. `TrailGlow` makes them visible.
class TrailAndColliderScript final : public Behaviour {
public:
    static constexpr float wallHeight = 1.4f;  // metres

    float colliderWaitTime = 0;  // seconds from taking a sample to laying its block; 0 is one frame
    float colliderLifeTime = 0;  // unused: a block has its own timer
    std::string layerMask = arena_layers::player;
    bool shoulDraw = true;          // unused
    Ref<KestoAiVehicle> aiVehicle;  // the owner; empty on the player's bike

    bool drawTrail = false;  // the bike is fast enough
    std::vector<Ref<SceneObject>> colliderPool;
    Ref<SceneObject> trailColliderContaner;
    Ref<RigidBody> rb;
    Vec3 oldPosition{0};     // the previous sample
    Vec3 thisRbVelocity{0};  // m/s over the last frame
    Vec3 oldPos{0};
    Vec3 newPos{0};
    Vec3 media{0};  // the last frame's movement

    /// The blocks that stood are gone.
    Event<> onCleared;

    /// True stops the trail, and false restarts it; either way it is cleared.
    void stopDrawingTrails(bool shouldDraw);

    /// Whether blocks that can be touched are being laid right now.
    bool isLaying() const;

private:
    void onEnable() override;
    void onLateUpdate() override;

    Routine layTrail();
    void fillPool();
    void placeBlock(Vec3 point, Vec3 angles);

    bool isWarm_ = false;  // the routine is past its first wait and has not ended
};

}  // namespace pellion
