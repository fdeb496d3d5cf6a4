#pragma once

#include "arena/player/look_at_script.h"
#include "engine/physics/contact_listener.h"

namespace pellion {

class GenericPowerup;
class MotorbikeController;
class RigidBody;
class TrailAndColliderScript;

/// The arena's rules for the player's bike: the flag, the deaths, the lives and the way back into the match.
class KestoPlayerScript final : public Behaviour, public ContactListener {
public:
    Ref<SceneObject> deadParticle;
    Ref<SceneObject> invulnerableParticle;
    Ref<SceneObject> flagObject;
    std::vector<Ref<SceneObject>> riders;  // by rider index

    // Found when the bike is created.
    Ref<TrailAndColliderScript> tlc;
    Ref<RigidBody> rb;
    Ref<LookAtScript> arrow;
    Ref<MotorbikeController> motorbikeController;  // its `nitro` is the bike's nitro

    Ref<SceneObject> rider;
    int livesRemaining = 3;
    bool isDead = false;
    bool isFlagCarrier = false;
    bool isInvulnerable = false;

    // Nothing reads these.
    float nitroRemaining = 100;
    float initialNitro = 0;
    std::vector<Ref<SceneObject>> currentTires;

    // Also reached by the messages of the same names.
    void triggeredFlag();
    void triggeredGoal();

    /// Back on a random waypoint, with a shield.
    void respawn();
    /// At rest above a random waypoint.
    void relocatePlayer();

    /// For `time` seconds from now, whatever was left of an earlier shield.
    void setPlayerInvulnerable(float time);
    Routine cooldDownInvulnerable(float time);
    void toggleInvulnerableParticle();

    Routine doSomeDeathAnimation();
    void giveArtificialPushOnDeath();

    void activateEffect(const GenericPowerup& genericPowerup);

private:
    void onCreate() override;
    void onEnable() override;
    void onMessage(std::string_view message) override;
    void onTriggerEnter(Collider& other) override;
    void onCollision(const Contact& contact) override;

    bool canDie() const;
    void markDead();
    Vec3 nearestGround() const;
    void placeOnRandomWaypoint(float height);

    RoutineHandle coolDown_;
};

}  // namespace pellion
