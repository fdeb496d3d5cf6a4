#pragma once

#include "core/enumerations.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace pellion {

class MV_RoadPooling;
class VehicleController;

enum class NearMissSide { Left, Right, Center };

/// Keeps the rules of a ride: distance, score, the clock, near misses, overtakes and what counts as a crash.
/// It sits on the root of the player's bike, beside the vehicle controller and the rigid body.
class MV_PlayerHandler final : public Behaviour, public ContactListener {
public:
    static inline Event<MV_PlayerHandler&> OnPlayerSpawned;
    static inline Event<MV_PlayerHandler&, int, NearMissSide> OnNearMiss;  // with its points
    static inline Event<bool> OnComingNearMiss;                            // always true
    static inline Event<VEHICLETYPE> OnSpecificOverTake;                   // of the car with the mission arrow
    static inline Event<> OnGenericOverTake;
    static inline Event<MV_PlayerHandler&, GameOverType> OnPlayerDied;
    static inline Event<> OnPlayerRespawned;        // after a stall only
    static inline Event<> OnPlayerCollided;         // a slow bump into a car's back
    static inline Event<float> OnDistanceTraveled;  // km so far, every frame
    static inline Event<float> OnScoreUpdated;
    static inline Event<bool> OnHighSpeed;  // every frame
    static inline Event<bool> OnWrongWay;   // every frame
    static inline Event<int> OnCombo;       // nearly every physics step

    LayerMask trafficCarLayer;    // the ride's traffic layer, unless set otherwise
    float rayCastYOffset = 0.4f;  // metres above the centre of mass
    float rearBumpGap = 4;        // metres that the bike must be behind a car's middle to have run into its back

    SelectedMainModeType selectedModeType = SelectedMainModeType::CAREER;
    bool isTwoWayMode = false;
    Ref<VehicleController> carController;
    Ref<MV_RoadPooling> roadPooling;
    Ref<RigidBody> rigid;

    float score = 0;
    float speed = 0;                     // km/h
    float distance = 0;                  // km
    float timeLeft = 0;                  // seconds; it only runs in a time trial
    float highSpeedCurrent = 0;          // seconds of the present stretch
    float opposideDirectionCurrent = 0;  // likewise
    int combo = 0;
    float comboTime = 0;  // seconds since the last near miss
    bool bombTriggered = false;
    float bombHealth = 100;

    bool playerCrashed = false;
    bool respawned = false;  // a stalled bike has been put back since the last crash
    bool timeUp = false;
    bool stopTimeCalculation = false;
    bool isWrongWay = false;
    bool isOppositeDirection = false;  // the car alongside is oncoming
    Vec3 previousPosition{0};
    std::optional<std::string> currentTrafficCarNameLeft;
    std::optional<std::string> currentTrafficCarNameRight;

    // For the lane traffic; the handler does not write them.
    bool isHorning = false;
    bool isOnOppositeLane = false;
    int laneId = 0;

    MV_PlayerHandler();

    bool gameStarted() const;

    /// Costs a life, or with none left ends the ride.
    void CrashPlayer();
    void OnPlayerCrashed(float delayTime, GameOverType gameOverType);
    bool IsPlayerCrashed() const { return playerCrashed; }
    void SetPlayerCrashed(bool crashed) { playerCrashed = crashed; }
    bool& Respawned() { return respawned; }
    bool IsCollidingWithSides() const { return false; }

    float& TimeLeft() { return timeLeft; }
    float GetTime() const { return timeLeft; }
    bool GetTimeUP() const { return timeUp; }
    void TimeUp() { timeUp = true; }
    void AddToTime(float timeToAdd);
    void StopTimeCalculation(LevelCompletedResult) { stopTimeCalculation = true; }
    /// What a near miss scores at the present combo, so the latest one's once it has counted.
    float nearMissPoints() const;

    void UpdateThrottle(THROTTLE throttle);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void scoreRiding();
    void runClock();
    void runBomb();
    void respawnIfStalled();

    // mv_player_handler_near_misses.cpp
    void onFixedUpdate() override;
    Ref<SceneObject> carAlong(Vec3 direction, float length) const;
    bool facesOtherWay(const SceneObject& car) const;
    bool IsCarComing(const SceneObject& car) const;
    /// False when an oncoming car ends this step's checks.
    bool checkOvertake(Vec3 direction);
    void checkNearMiss(NearMissSide side);
    void scoreNearMiss(NearMissSide side);

    // mv_player_handler_contacts.cpp
    void onCollision(const Contact& contact) override;
    void judgeImpact(const Contact& contact);
    void endRideCrashed();

    bool bombExploded_ = false;
    std::uint64_t lastCrashFrame_ = 0;
};

}  // namespace pellion
