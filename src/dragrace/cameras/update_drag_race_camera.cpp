/*
 * Chooses a seat, a subject and a lens for the follow camera in every frame. The spawn events
 * supply the bikes and the default poses, and the start of the race opens the gate in onUpdate().
 * From there nitro goes before the gear kick, and the kick before the view that depends on the gap
 * between the bikes.
 */
#include "dragrace/cameras/update_drag_race_camera.h"

#include "dragrace/cameras/camera_targets.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/tween/transform_tweens.h"
#include "kits/virtual_camera/virtual_camera.h"

namespace pellion {

void UpdateDragRaceCamera::onEnable()
{
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
    whileEnabled(CarControllerAI::DragRaceOpponentSpawnedEvent, [this](CarControllerAI& bike) { GetOpponent(bike); });
    whileEnabled(DragRaceController::RaceStartedEvent, [this] { StartUpdatingCamera(); });
    whileEnabled(DragRaceController::ShiftPressedEvent, [this] { ChangeFOV(); });
}

void UpdateDragRaceCamera::GetPlayer(CarControllerPlayer& player)
{
    m_Player = player;
    drCameraTargets = player.object().get<DRCameraTargets>();
    defaultFOV = virtualFollowCam->fieldOfView;
    nosFOV = defaultFOV + nosFOVOffset;

    const auto& targets = drCameraTargets->GetTargetsValues();
    // Must be read before the seat first moves: playerAheadTarget is itself the object that
    // moveSeat() shifts, so its original place would be lost.
    defaultAheadTargetPos = targets.playerAheadTarget->localPosition();
    defaultBehindTargetPos = targets.playerBehindTarget->localPosition();
    playerAloneCameraTargetPos = targets.playerAloneCameraTargetPos->localPosition();
    nosTargetPos = targets.nosTarget->localPosition();
}

void UpdateDragRaceCamera::GetOpponent(CarControllerAI& opponent)
{
    m_Opponent = opponent;
}

void UpdateDragRaceCamera::ShiftGear()
{
    gearButtonPressed = true;
    gearAnimationComplete = false;
}

void UpdateDragRaceCamera::ResetGearShifting()
{
    gearButtonPressed = false;
    gearAnimationComplete = true;
}

void UpdateDragRaceCamera::onUpdate()
{
    if (!raceStarted || !m_Player || !m_Opponent || !moveTarget)
        return;
    // A shift pressed during nitro is not dropped. Its flags stay set, and the kick starts once
    // nitro ends.
    if (isNosOn) {
        easeLens(nosFOV);
        virtualFollowCam->lookAt = m_Player->object();
        moveSeat(nosTargetPos, nosAnimationDuration);
    } else if (gearButtonPressed && !gearAnimationComplete) {
        kick();
    } else {
        easeLens(defaultFOV);
        followStanding();
    }
}

void UpdateDragRaceCamera::kick()
{
    const Vec3 seat = drCameraTargets->GetTargetsValues().playerAheadTarget->localPosition();
    moveSeat({seat.x, seat.y, -gearShiftPOsitionOffset.z}, gearAnimationDuration);
    // kick() runs in every frame of the shift, so the reset is scheduled only once. A second press
    // during the kick does not prolong it.
    if (!isCallPending("ResetGearShifting"))
        callAfter("ResetGearShifting", gearAnimationDuration, [this] { ResetGearShifting(); });
}

void UpdateDragRaceCamera::followStanding()
{
    const Vec3 lead = m_Player->object().position() - m_Opponent->object().position();
    const auto bothBikes = drCameraTargets->GetTargetsValues().playerAheadToLookAtTarget;
    // Distance is tested first, so the two poses below are reached only if distanceOffset is less
    // than minimumCameraSwitchingDistance. With 5 and 20, a lead of 25 m along the strip means
    // alone and 8 m means ahead. At 3 m no branch applies, and the last pose stays, which avoids
    // flicker when the bikes are level.
    if (glm::length(lead) >= minimumCameraSwitchingDistance)
        takePose(PlayerInRacePosition::PLAYERALONE, m_Player->object(), playerAloneCameraTargetPos);
    else if (lead.z > distanceOffset)
        takePose(PlayerInRacePosition::PLAYERAHEAD, bothBikes, defaultAheadTargetPos);
    else if (lead.z < -distanceOffset)
        takePose(PlayerInRacePosition::PLAYERBEHIND, bothBikes, defaultBehindTargetPos);
}

void UpdateDragRaceCamera::takePose(PlayerInRacePosition standing, Ref<SceneObject> subject, Vec3 seat)
{
    playerPos = standing;
    virtualFollowCam->lookAt = subject;
    moveSeat(seat, aheadBehindAnimationDuration);
}

void UpdateDragRaceCamera::moveSeat(Vec3 to, float duration)
{
    // Begun anew in every frame, the move slows as it nears its goal.
    if (seatMove_)
        seatMove_->kill();
    seatMove_ = tweenLocalPosition(*drCameraTargets->GetTargetsValues().playerAheadTarget, to, duration);
}

void UpdateDragRaceCamera::easeLens(float fieldOfView)
{
    // Covers a share of the remaining gap: at speed 10 and a frame of 0.02 seconds, a fifth, so a
    // lens going from 60 to 70 degrees first reaches 62.
    virtualFollowCam->fieldOfView = lerp(virtualFollowCam->fieldOfView, fieldOfView, Time::delta() * fovLerpSpeed);
}

}  // namespace pellion
