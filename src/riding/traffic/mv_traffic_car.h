#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;
class CarLamp;
class Flare;
class MakeTrafficCarProminentScript;
class RigidBody;

enum class ChangingLines { Straight, Right, Left };
enum class SignalsOn { Off, Right, Left, All };

/// Drives one pooled car: it keeps its distance, changes lanes now and then, and stops with its hazard lights on
/// once it is hit.
class MV_TrafficCar final : public Behaviour, public ContactListener {
public:
    static constexpr char lookAheadLayer[] = "TransparentFX";
    static constexpr float clearRoad = 50;  // metres: the `distance` with nothing ahead

    float maximumSpeed = 10;        // m/s; every placing draws up to half as much again
    float laneScatter = 0;          // metres that the pool may place it to either side of a lane's middle
    Ref<BoxCollider> bodyCollider;  // without one, the first box on or under the car
    std::vector<Ref<SceneObject>> wheelModels;
    std::vector<Ref<CarLamp>> headLights;
    std::vector<Ref<CarLamp>> brakeLights;
    std::vector<Ref<CarLamp>> signalLights;  // their local x tells left from right
    AudioClip engineSound;

    Ref<RigidBody> rigid;
    Ref<BoxCollider> triggerCollider;  // the body and the road ahead of it
    Ref<AudioSource> engineSoundSource;
    Ref<MakeTrafficCarProminentScript> carProminentScript;

    int currentLine = 0;
    ChangingLines changingLines = ChangingLines::Straight;
    SignalsOn signalsOn = SignalsOn::Off;
    float desiredSpeed = 0;      // m/s
    float distance = clearRoad;  // metres to the car ahead
    float spawnProtection = 0;   // seconds since it was placed
    bool immobilized = false;
    bool canCheckOverLapping = false;  // it has only just appeared
    bool headlightsOn = false;
    bool brakingOn = false;

    void EnableHeadLights(bool switchOn) { headlightsOn = switchOn; }
    /// With false the car drives on, at a new speed.
    void SetImmobility(bool enable);

    // These two also answer to messages of their names.
    void OnReAligned();
    /// Moves over to a random side, if that is free.
    void ChangeLines();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onMessage(std::string_view message) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onCollision(const Contact& contact) override;

    void addLookAheadBox();
    void blinkIndicators();
    void fadeLamps();
    void steerBetweenLanes();
    bool isSideFree(Vec3 side) const;

    // By the same index as the lamps; empty for a lamp without a flare.
    std::vector<Ref<Flare>> headLightsFlare;
    std::vector<Ref<Flare>> brakeLightsFlare;
    std::vector<Ref<Flare>> signalLightsFlare;

    float _maximumSpeed = 10;
    Quat steeringAngle{1, 0, 0, 0};
    float wheelRotation = 0;  // degrees
    float signalTimer = 0;    // seconds
    int roadLayer = defaultLayer;
};

/// Marks the trigger that clears traffic away from a mission's car; the cars act on its tag.
class DespawnTrafficCarOnTrigger final : public Component {};

}  // namespace pellion
