#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class Animator;
class Collider;
class MV_PlayerHandler;
class PellionGameManager;

/// What a crash looks like: the fallen rider when no life is left, and otherwise a bike that blinks through traffic.
/// It belongs on the root of the player's bike.
class CollisionController final : public Behaviour {
public:
    static inline Event<bool, bool> OnPlayerCollidingWithRails;  // colliding, right rail; nothing raises it yet

    Ref<SceneObject> contactSparkles;  // detached in the first frame; may be left out
    Ref<SceneObject> bikeModel;        // blinks, so it must not hold a camera or a running routine
    Ref<Collider> collisionCollider;   // its object changes layer
    Ref<Animator> deadAnimation;       // on the hidden crash figure, with the flag "Dead"
    int blinks = 10;
    float blinkHalfPeriod = 0.15f;  // seconds

    Ref<MV_PlayerHandler> vehicleController;
    Ref<PellionGameManager> manager;

    void Dead(MV_PlayerHandler& player, GameOverType gameOverType);
    void Respawned();
    /// While they are ignored by this call, the end of a blink does not bring collisions back.
    void IgnoreCollisions(bool ignore);
    /// Takes back one `IgnoreCollisions(true)`, and leaves it to the next blink to end the ghosting.
    void releaseGhost();

private:
    void onEnable() override;
    void onStart() override;

    void showCrashFigure(bool shown);
    Routine blink();
    bool isInsideObstacle() const;
    void setGhost(bool ghost);

    int ghostHolds_ = 0;
    RoutineHandle blinking_;
};

}  // namespace pellion
