/*
 * Each frame, onUpdate() brings the root to the follow point, sums the lens offsets and watches
 * for a new gear; onLateUpdate() then turns the gap between the bikes into a time in the animated
 * clip. The player must be set before onStart(), which reads the gearbox through it. The speed
 * measured on the way is kept, so that the end camera and listener can coast on from it.
 */
#include "dragrace/cameras/race_camera.h"

#include "bike/camera/game_camera.h"
#include "core/helpers/object_extensions.h"
#include "dragrace/cameras/camera_copy.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"

namespace pellion {
namespace {

float drawFrom(RaceCamera::MinMaxPair range)
{
    return effectsRandom().range(range.min, range.max);
}

// The tweened value is a speed, not a place: MoveEndCam() adds it up frame by frame. An even fade
// from 40 m/s to 0 over 2 seconds carries the object about 40 m.
Tween& coast(SceneObject& object, float startSpeed, float duration)
{
    const auto roll = [&object](float speed) { RaceCamera::MoveEndCam(object, speed); };
    return tweenValue(object, startSpeed, 0, duration, roll).late();
}

}  // namespace

void RaceCamera::SetValues(CarControllerPlayer& spawnedPlayer)
{
    player = spawnedPlayer.object();
    playerCar = spawnedPlayer.gearbox;
    opponent = findComponent<CarControllerAI>()->object();
    followPoint = player->findChild("FollowPoint");
}

bool RaceCamera::IsActive() const
{
    return cam->isEnabled();
}

void RaceCamera::SetActive(bool active)
{
    cam->setEnabled(active);
    if (const auto ears = cam->object().get<AudioListener>())
        ears->setEnabled(active);
}

float RaceCamera::GetDistance() const
{
    return clamp(player->position().z - opponent->position().z, minDistance, maxDistance);
}

void RaceCamera::onStart()
{
    playerCar = player->get<Gearbox>();
    start(driftLens());
    if (!root)
        root = object();
}

void RaceCamera::onUpdate()
{
    // Measured before the root moves, since the gap is gone afterwards: 0.5 m in 0.02 seconds
    // gives 25 m/s. A frame without duration would divide by zero, so it keeps the last speed.
    if (Time::delta() > 0)
        moveSpeed = (followPoint->position().z - root->position().z) / Time::delta();
    root->setPosition(followPoint->position());
    cam->fieldOfView = fov + currentShiftFOV + currentRandomFOV;

    if (!playerCar)
        return;
    if (playerCar->currentTransfer != lastPlayerGear) {
        AnimateForGearShift();
        lastPlayerGear = playerCar->currentTransfer;
    }
    shakeOnce();
}

void RaceCamera::shakeOnce()
{
    if (std::exchange(nitroUsed, true) || !nitroShake)
        return;
    nitroShake->setEnabled(true);
    callAfter("endShake", nitroShakeTime, [this] { nitroShake->setEnabled(false); });
}

void RaceCamera::onLateUpdate()
{
    const float lead = GetDistance();
    // Each side of level is scaled by its own limit, which gives -1 to 1. With minDistance at -10,
    // a lead of -5 gives -0.5 and so a goal of 0.25, halfway between timeMin and timeMid.
    const float ratio = lead > 0 ? inverseLerp(0, maxDistance, lead) : -inverseLerp(0, minDistance, lead);
    currentProgress = lerp(lastProgress, 0.5f + 0.5f * ratio, Time::delta() * speed);
    lastProgress = currentProgress;

    const float time = currentProgress <= 0.5f ? lerp(timeMin, timeMid, 2 * currentProgress)
                                               : lerp(timeMid, timeEnd, 2 * currentProgress - 1);
    anim->scrub(clipName, time);
}

void RaceCamera::AnimateForGearShift()
{
    const auto punch = [this](float degrees) { SetPunchFOV(degrees); };
    // Starts from the present punch, not from 0, so that a shift during an earlier punch does not
    // snap the lens back first.
    Sequence::make(*this)
        .then(tweenValue(*this, GetPunchFOV(), shiftFOV.strength, shiftFOV.time, punch).ease(Ease::OutBack))
        .then(tweenValue(*this, shiftFOV.strength, 0, shiftFOV.backTime, punch).ease(Ease::OutSine));
}

Routine RaceCamera::driftLens()
{
    while (true) {
        co_await seconds(drawFrom(randomFOVChange.time));
        // Read after each wait, so drifting can be switched during the race. The goal is an offset
        // from `fov`, so drifts do not pile up.
        if (randomFOVChange.enabled) {
            const float goal = drawFrom(randomFOVChange.delta);
            const float duration = drawFrom(randomFOVChange.duration);
            tweenValue(*this, GetRandomFOV(), goal, duration, [this](float degrees) { SetRandomFOV(degrees); });
        }
    }
}

void RaceCamera::SpawnEndCamera()
{
    SceneObject& ending = copyCamera(*cam, "EndingCamera").object();
    cam->setEnabled(false);
    coast(ending, moveSpeed, endSpeedFadeTime).ease(endSpeedFade);
}

void RaceCamera::SpawnEndListener()
{
    SceneObject& ears = createObject("EndingListener");
    ears.setPosition(cam->object().position());
    ears.setRotation(cam->object().rotation());
    ears.add<AudioListener>();
    coast(ears, moveSpeed * 0.5f, 1).ease(Ease::OutSine).onComplete(ears, [&ears] { ears.destroy(); });
}

void RaceCamera::MoveEndCam(SceneObject& transform, float metresPerSecond)
{
    TransformExtensions::SetPositionZ(transform, transform.position().z + metresPerSecond * Time::delta());
}

}  // namespace pellion
