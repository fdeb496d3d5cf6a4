#pragma once

#include "engine/base/curve.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class Animator;
class Camera;
class CarControllerPlayer;
class Gearbox;
class SteadyCam;

/// A chase rig, the alternative to the follow camera. The gap between the racers picks its place on an animated
/// path; its lens punches at each change of gear and drifts in between.
class RaceCamera final : public Behaviour {
public:
    struct ShiftFOVData {
        float strength = 0;  // degrees
        float time = 0;      // seconds out
        float backTime = 0;  // seconds back
    };

    struct MinMaxPair {
        float min = 0;
        float max = 0;
    };

    struct RandomFOVChangeData {
        bool enabled = false;
        MinMaxPair time;      // seconds between two drifts
        MinMaxPair duration;  // seconds
        MinMaxPair delta;     // degrees
    };

    Ref<Animator> anim;
    std::string clipName;
    float minDistance = 0;  // metres: the player's lead at the path's start, below 0
    float maxDistance = 0;  // and at its end
    float timeMin = 0;      // seconds into the clip for far behind, level and far ahead
    float timeMid = 0;
    float timeEnd = 0;
    float speed = 0;  // per second, along the path

    Ref<Camera> cam;
    float fov = 0;  // degrees
    ShiftFOVData shiftFOV;
    RandomFOVChangeData randomFOVChange;
    Ref<SteadyCam> nitroShake;  // optional
    float nitroShakeTime = 0;   // seconds
    Curve endSpeedFade{{0, 0}, {1, 1}};
    float endSpeedFadeTime = 0;  // seconds for which the end camera coasts
    float endFlashTime = 0.5f;   // unused

    Ref<SceneObject> root;  // this object, unless set
    Ref<SceneObject> player;
    Ref<SceneObject> opponent;
    Ref<SceneObject> followPoint;

    Ref<Gearbox> playerCar;
    int lastPlayerGear = 0;
    bool nitroUsed = false;
    float currentProgress = 0;  // 0 far behind, 1 far ahead
    float lastProgress = 0;
    float currentShiftFOV = 0;
    float currentRandomFOV = 0;
    float moveSpeed = 0;  // m/s

    void Init() {}
    void SetValues(CarControllerPlayer& spawnedPlayer);
    bool IsActive() const;
    void SetActive(bool active);
    /// The player's lead in metres, within the path's range.
    float GetDistance() const;

    float GetPunchFOV() const { return currentShiftFOV; }
    void SetPunchFOV(float degrees) { currentShiftFOV = degrees; }
    float GetRandomFOV() const { return currentRandomFOV; }
    void SetRandomFOV(float degrees) { currentRandomFOV = degrees; }
    void AnimateForGearShift();

    // These two are left behind, and coast to a stop.
    void SpawnEndCamera();
    void SpawnEndListener();
    static void MoveEndCam(SceneObject& transform, float metresPerSecond);

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    Routine driftLens();
    void shakeOnce();
};

}  // namespace pellion
