#pragma once

#include "engine/base/curve.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace pellion {

class BikeController;
class MV_PlayerHandler;
class VehicleController;

/// On the bike's rig: where the ride camera sits on this bike. Metres.
class CameraValues final : public Component {
public:
    Vec3 fpsOffset{0};            // from the camera target, in the world's axes
    Vec3 wheelieOffset{0, 2, 0};  // on top of that, during a wheelie
    Vec3 cameraTarget{0};         // the target's local position in a long turn to the right; mirrored for the left
};

/// The rider's own view. It rolls with the steering, hangs off in a long turn and steps back to watch a crash.
class MV_CarCamera final : public Behaviour {
public:
    enum class CameraMode { Top, FPS, TPS };

    CameraMode cameraMode = CameraMode::FPS;
    float positionLerpSpeed = 5;       // share of the way covered in a frame: from 1 up it never lags
    float cameraRotationDuration = 2;  // seconds; the roll's tween starts afresh every frame
    float camearMaxZRotation = 15;     // degrees at full steering to the right; negative leans into the turn

    float timeBeforeMovingTarget = 0.6f;  // hundreds of frames of steering before the slide to the side
    float duration = 0.5f;                // seconds of that slide, and of the way back
    Curve animationCurve{{0, 0}, {1, 1}};

    static inline Event<CameraMode> OnCameraStateChangedEvent;

    /// A crash stops the slide; with true, the next frame starts it again.
    void AllowTargetRoutineRestart(bool allow) { targetRoutineStarted_ = !allow; }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void takePlayer(MV_PlayerHandler& player);
    void holdCrashAngle();
    void follow();
    Routine MoveCameraTargetRoutine();
    void slideTarget();
    Vec3 rolledTargetAngles() const;

    Ref<MV_PlayerHandler> playerHandler_;
    Ref<VehicleController> playerController_;
    Ref<BikeController> bikeController_;
    Ref<CameraValues> cameraValues_;
    Ref<SceneObject> cameraTarget_;
    Ref<SceneObject> deadCamTarget_;
    Vec3 defaultCameraPosition_{0};
    int steeringFrames_ = 0;
    bool rotationValueSet_ = false;
    bool targetRoutineStarted_ = false;
    std::optional<Quat> crashAngle_;  // the view's, from the first frame of a crash
    RoutineHandle targetRoutine_;
};

}  // namespace pellion
