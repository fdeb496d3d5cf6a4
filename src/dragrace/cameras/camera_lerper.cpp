/*
 * Blends between two cameras by means of a temporary third. takeOver notes the starting state,
 * makes the copy and switches the source camera off; tweens then move the copy, and Finish puts
 * the source's object at the target's pose, calls back and destroys the copy. The target is read
 * afresh at each step, so the blend follows it. The running blend lives in the fields of this
 * object, so one has to end before the next starts.
 */
#include "dragrace/cameras/camera_lerper.h"

#include "bike/camera/game_camera.h"
#include "core/helpers/helper_functions.h"
#include "dragrace/cameras/camera_copy.h"
#include "dragrace/flow/drag_race_controller.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/tween/tween.h"

namespace pellion {

void CameraLerper::onEnable()
{
    // Finish switches this behaviour off; enabling it again leads back here.
    whileEnabled(DragRaceController::RaceStartedEvent, [this] { StartLerping(); });
}

void CameraLerper::StartLerping()
{
    // With the defaults this takes 2 * 2 = 4 seconds.
    StartLerping(*m_Cam, *m_targetCam, mainCamChaseTime * startChaseMultiplier, {}, mainCamChaseCurve,
                 mainCamChaseRotationCurve, mainCamEaseCurve);
}

void CameraLerper::StartLerping(Camera& from, Camera& to, float time, std::function<void()> whenDone,
                                const Curve& animCurve, const Curve& animCurve2, const Curve& animCurve3)
{
    takeOver(from, to, std::move(whenDone));
    easeCurve = animCurve3;
    // Position and rotation need a tween each, as they run on curves of their own. Both last
    // equally long, and only the second carries the completion, so Finish is called once.
    tweenValue(*newCam, 0, 1, time, [this](float progress) { chase(progress); }).ease(animCurve).late();
    Tween& turn = tweenValue(*newCam, 0, 1, time, [this](float progress) { blendRotation(progress); });
    turn.ease(animCurve2).late().onComplete(*this, [this] { Finish(); });
}

void CameraLerper::StartLerping(Camera& from, Camera& to, float time, std::function<void()> whenDone,
                                const Curve& animCurve)
{
    takeOver(from, to, std::move(whenDone));
    // One tween is enough here, since position, lens and rotation share the curve. The position
    // starts from the point noted in takeOver, not from the last step as in chase.
    const auto blend = [this](float progress) {
        newCamTransform->setPosition(Helper::ULerp(initialPosition, targetCamTransform->position(), progress));
        blendLens(progress);
        blendRotation(progress);
    };
    tweenValue(*newCam, 0, 1, time, blend).ease(animCurve).late().onComplete(*this, [this] { Finish(); });
}

void CameraLerper::takeOver(Camera& from, Camera& to, std::function<void()> whenDone)
{
    cam = from;
    camTransform = from.object();
    targetCam = to;
    targetCamTransform = to.object();
    initialFOV = from.fieldOfView;
    initialPosition = lastPos = camTransform->position();
    onComplete = std::move(whenDone);

    newCam = copyCamera(from, "LerpCam");
    newCamTransform = newCam->object();
    // As a child it goes when this does, and takes the tweens that call back here with it.
    newCamTransform->setParent(object());
    // The copy has only the camera's own settings, so the grading is carried over by hand; without
    // it the colours would jump at the switch.
    if (const auto grading = camTransform->get<ColorGrading>())
        newCamTransform->add<ColorGrading>(grading->grade);
    newCamTransform->add<GameCamera>();
    // Switched off only once the copy stands at the same pose to draw in its place.
    from.setEnabled(false);
}

void CameraLerper::chase(float progress)
{
    // The pull is weighted twice: at progress 0.5 on a straight ease curve the factor is 0.25, so
    // from 2 towards a target at 10 the goal is 4. At progress 1, with the ease at 1, the goal is
    // the target itself.
    const Vec3 goal = lerp(lastPos, targetCamTransform->position(), easeCurve.evaluate(progress) * progress);
    // The result is kept, as the next step sets out from it.
    lastPos = Helper::ULerp(camTransform->position(), goal, progress);
    newCamTransform->setPosition(lastPos);
    blendLens(progress);
}

void CameraLerper::blendLens(float progress)
{
    newCam->fieldOfView = Helper::ULerp(initialFOV, targetCam->fieldOfView, progress);
}

void CameraLerper::blendRotation(float progress)
{
    // Both ends are read live, so a turn of either camera's object during the blend shows at once.
    newCamTransform->setRotation(slerp(camTransform->rotation(), targetCamTransform->rotation(), progress));
}

void CameraLerper::Finish()
{
    setEnabled(false);
    // The copy stops drawing before the callback runs, which can then switch on another camera
    // without the two overlapping.
    newCam->setEnabled(false);
    camTransform->setPosition(targetCamTransform->position());
    camTransform->setRotation(targetCamTransform->rotation());
    // The blend at the start signal passes no callback, and calling an empty std::function throws.
    if (onComplete)
        onComplete();
    newCamTransform->destroy();
}

Vec3 CameraLerper::SmoothApproach(Vec3 pastPosition, Vec3 pastTargetPosition, Vec3 targetPosition, float speed)
{
    const float step = Time::delta() * speed;
    // In a frozen game the step is 0, and the division below would fail.
    if (step == 0)
        return pastPosition;
    // How far the follower trails a steadily moving target once it has settled: the target's speed
    // divided by `speed`.
    const Vec3 drift = (targetPosition - pastTargetPosition) / step;
    // Solves the approach exactly for a target moving evenly through the frame. From 0, with the
    // target going from 10 to 11 and a step of 0.1, the drift is 10 and the answer is 11 - 10 + 0
    // = 1. With the target still at 10 it is 10 - 10 * exp(-0.1), about 0.95.
    return targetPosition - drift + (pastPosition - pastTargetPosition + drift) * std::exp(-step);
}

}  // namespace pellion
