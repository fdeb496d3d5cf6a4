#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

#include <memory>

namespace pellion {

class Animator;
class AudioSource;
class Material;
class MV_PlayerHandler;
class ParticleEmitter;
class VehicleController;

/// The visible bike. In its first frame it leaves the physics body, and from then on follows the body's position
/// but not its rotation. Whatever on it looks among its ancestors for the vehicle has to start before it does.
class BikeController final : public Behaviour {
public:
    static constexpr char wheelieAxis[] = "Wheelie";

    bool hasSpotLight = false;
    Ref<SceneObject> spotLight;  // lit in every mood but the sunny one
    bool changeEmission = true;
    std::shared_ptr<Material> emissionMaterial;  // glows in the same moods
    Ref<SceneObject> cameraTarget;
    Vec3 positionOffset{0};  // from the body

    Ref<Animator> rightHandAnimator;
    Ref<Animator> leftHandAnimator;
    float animTime = 2;  // seconds that the throttle hand takes

    Ref<Animator> wheelieAnimator;
    float wheelieSpeed = 10;  // smoothing of the wheelie axis, per second
    float minWheelieInputBeforeWheelie = 0.3f;

    Ref<SceneObject> leanPivot;
    float leanValue = 0.35f;  // at a full swerve, as a share of 45 degrees
    float leanSpeed = 100;    // degrees per second at most

    Ref<ParticleEmitter> fireEffectParticles;
    float timeToDisplayParticles = 6;  // seconds of high speed; after them the fire takes the top speed
    Ref<AudioSource> transitionSource;

    bool isWheelie = false;
    float currentSpeed = 0;  // m/s along the road
    bool isHighSpeed = false;
    bool collidingWithRails = false;
    bool isCollidingWithRightRail = false;

    static inline Event<> OnUnparented;
    /// Every frame, whether or not the state changed.
    static inline Event<bool> OnWheelieEvent;

    /// `isWheelie` follows over the next frames.
    void ResetWheelie();
    /// The bikes have no mesh effects to switch.
    void EnableMeshEffects(bool /*enable*/) {}
    void UpdateMeshHighSpeed(bool isPlayerAtHighSpeed);
    void ColldingWithSideRails(bool colliding, bool rightRail);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void lightUpForMood();
    void stepWheelie();
    void follow();
    void lean();
    void moveHands();
    void recolourFire();

    Ref<VehicleController> racer_;
    Ref<MV_PlayerHandler> playerHandler_;
    float wheelieInput_ = 0;
    float lean_ = 0;  // degrees to the right
    Vec3 previous_{0};
    float particlesTimer_ = 0;
    bool effectsUpdated_ = false;
    std::size_t currentParticleColorIndex_ = 0;
};

}  // namespace pellion
