/*
 * Keeps the ride camera on the bike's camera target. A spawned player supplies the target; from
 * then on each late update moves the view there and tweens its roll, while a routine rolls the
 * target itself and slides it aside in a long turn. During a crash the routine is stopped, the
 * update moves the view to the crash's own point if there is one, and the late update holds the
 * angle. A respawn lets the next follow step start the routine again.
 */
#include "bike/camera/mv_car_camera.h"

#include "bike/rig/bike_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/look_at.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/transform_tweens.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/highway_vehicle/vehicle_input_settings.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr float tiltDeadZone = 0.2f;
constexpr float closeEnough = 1e-5f;  // metres

}  // namespace

void MV_CarCamera::onCreate()
{
    // Added once at creation and not per enable, because the fade-out below hides this very object
    // and a respawn may be announced while it is hidden.
    PellionGameManager::OnRespawning.add(*this, [this] { AllowTargetRoutineRestart(true); });
    PellionGameManager::OnFadedOut.add(*this, [this] { object().hide(); });
}

void MV_CarCamera::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { takePlayer(player); });
}

void MV_CarCamera::onStart()
{
    if (const auto ownListener = object().get<AudioListener>())
        ownListener->destroy();
    object().addChild("Audio Listener").add<AudioListener>();
}

void MV_CarCamera::takePlayer(MV_PlayerHandler& player)
{
    playerHandler_ = player;
    playerController_ = player.object().get<VehicleController>();
    bikeController_ = findComponent<BikeController>();
    if (const auto lookAt = object().get<LookAt>(); lookAt && bikeController_)
        lookAt->target = bikeController_->object();
    if (const auto crashes = findComponent<CollisionController>(); crashes && crashes->deadAnimation)
        deadCamTarget_ = crashes->deadAnimation->object();
    if (!bikeController_ || !bikeController_->cameraTarget)
        return;

    cameraTarget_ = bikeController_->cameraTarget;
    cameraValues_ = bikeController_->object().get<CameraValues>();
    // The home position that slideTarget returns to, so it is read before the follow step below
    // can start the slide.
    defaultCameraPosition_ = cameraTarget_->localPosition();
    object().setPosition(cameraTarget_->position() + cameraValues_->fpsOffset);
    if (const auto camera = object().get<Camera>())
        camera->mountedOn = cameraTarget_;
    object().setRotation(cameraTarget_->rotation());
    follow();
}

void MV_CarCamera::onUpdate()
{
    if (playerHandler_ && playerHandler_->IsPlayerCrashed() && deadCamTarget_) {
        stop(targetRoutine_);
        object().setPosition(deadCamTarget_->position());
    }
}

void MV_CarCamera::onLateUpdate()
{
    if (playerHandler_ && playerHandler_->IsPlayerCrashed()) {
        // Needed here as well, since the update stops the routine only when a crash point was
        // found.
        stop(targetRoutine_);
        holdCrashAngle();
        return;
    }
    // Forgotten as soon as the crash is over, so that the next one records an angle of its own.
    crashAngle_.reset();
    if (!playerController_ && cameraTarget_)
        playerController_ = findComponent<VehicleController>();
    follow();
}

void MV_CarCamera::holdCrashAngle()
{
    // The last roll's tween runs on, and the knock's jolt nudges the view after this; with no follow step to turn it
    // back, the wreck would be watched askew. Set again each frame, the jolt still shakes it, and leaves it level.
    if (crashAngle_)
        object().setRotation(*crashAngle_);
    else
        crashAngle_ = object().rotation();
}

void MV_CarCamera::follow()
{
    if (!playerController_ || !cameraTarget_)
        return;

    const Vec3 lift = bikeController_->isWheelie ? cameraValues_->wheelieOffset : Vec3(0);
    const Vec3 followPoint = cameraTarget_->position() + cameraValues_->fpsOffset + lift;
    // Far down the road a blend is too coarse even at its end, and the cockpit would tremble.
    const bool lags = positionLerpSpeed < 1;
    // The share is taken per frame and not scaled by time, so a view that lags would trail further
    // behind at a low frame rate.
    object().setPosition(lags ? slerp(object().position(), followPoint, positionLerpSpeed) : followPoint);

    // std::exchange returns the old flag while setting it: the very first step snaps to the
    // target's rotation, and later ones tween toward it.
    if (std::exchange(rotationValueSet_, true))
        tweenLocalRotation(object(), rolledTargetAngles(), cameraRotationDuration);
    else
        object().setRotation(cameraTarget_->rotation());

    // The flag stays set after the routine has ended or been stopped, so the slide does not come
    // back by itself; AllowTargetRoutineRestart(true) has to clear it.
    if (!std::exchange(targetRoutineStarted_, true)) {
        stop(targetRoutine_);
        targetRoutine_ = start(MoveCameraTargetRoutine());
    }
}

Routine MV_CarCamera::MoveCameraTargetRoutine()
{
    while (playerHandler_ && playerController_ && cameraTarget_) {
        slideTarget();
        tweenLocalRotation(*cameraTarget_, rolledTargetAngles(), cameraRotationDuration);
        co_await nextFrame();
    }
}

void MV_CarCamera::slideTarget()
{
    const float steering = playerController_->steerInput;
    // When steering by tilt, 0.15 still counts as riding straight, because a hand is never quite
    // level; with other controls any steering at all counts as a turn.
    const float threshold = VehicleInputSettings::instance().steersByTilt() ? tiltDeadZone : 0;
    if (std::abs(steering) <= threshold || playerHandler_->IsCollidingWithSides()) {
        steeringFrames_ = 0;
        // Asked first so that a target already at home does not get a new tween every frame.
        if (glm::distance(cameraTarget_->localPosition(), defaultCameraPosition_) > closeEnough)
            tweenLocalPosition(*cameraTarget_, defaultCameraPosition_, duration).ease(Ease::Linear);
        return;
    }

    // Counted in whole frames: a sum of hundredths would drift across the limit.
    if (static_cast<float>(++steeringFrames_) / 100 > timeBeforeMovingTarget) {
        // With a limit of 0.6 the slide begins in the 61st frame of steering, about a second at 60
        // frames per second. Only x takes the sign: {0.4, 1, 0.2} becomes {-0.4, 1, 0.2} to the
        // left. Going straight from one side to the other keeps the count, so the target crosses
        // over without a new wait.
        const Vec3 side{std::copysign(1.0f, steering), 1, 1};
        tweenLocalPosition(*cameraTarget_, cameraValues_->cameraTarget * side, duration).ease(animationCurve);
    }
}

Vec3 MV_CarCamera::rolledTargetAngles() const
{
    // Only the roll is replaced. Half steering to the left, -0.5, with a maximum of 15 gives -7.5
    // degrees.
    const Vec3 angles = cameraTarget_->localEuler();
    return {angles.x, angles.y, playerController_->steerInput * camearMaxZRotation};
}

}  // namespace pellion
