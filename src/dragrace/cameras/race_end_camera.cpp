/*
 * Plays the finish as a chain of timed calls: the first arrival at the line aims and shows the end
 * camera and slows time, then ResetTimeScale() restores it and announces the end, and
 * DisableActors() stops the racers last. The target to look at comes from the player's spawn,
 * which has to precede the finish.
 */
#include "dragrace/cameras/race_end_camera.h"

#include "core/sound/sound_manager.h"
#include "dragrace/cameras/camera_targets.h"
#include "dragrace/racers/car_controller_player.h"
#include "engine/scene/look_at.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

constexpr float slowMotion = 0.15f;

}  // namespace

void RaceEndCamera::onEnable()
{
    whileEnabled(CarControllerPlayer::DragRacePlayerSpawnedEvent,
                 [this](CarControllerPlayer& bike) { GetPlayer(bike); });
}

void RaceEndCamera::GetPlayer(CarControllerPlayer& player)
{
    targetToLookAt = player.object().get<DRCameraTargets>()->GetTargetsValues().raceFinishTarget;
}

void RaceEndCamera::PlayerReachedFinishLine()
{
    if (std::exchange(hasFinished_, true))
        return;
    LookAt& aim = *endCamTransform->get<LookAt>();
    aim.target = targetToLookAt;
    aim.setEnabled(true);
    endCamTransform->lookAt(targetToLookAt->position());
    endCamTransform->show();

    Time::setScale(slowMotion);
    // The delay runs in scaled time: 0.5 seconds at a scale of 0.15 last about 3.3 real seconds.
    callAfter("ResetTimeScale", delayBeforeTimeScaleReset, [this] { ResetTimeScale(); });
}

void RaceEndCamera::ResetTimeScale()
{
    endCamTransform->get<LookAt>()->setEnabled(false);
    Time::setScale(1);
    if (const auto sound = SoundManager::Instance())
        sound->PlayRaceComplete();
    callAfter("DisableActors", delayBeforeDisablingActors, [this] { DisableActors(); });
    // Listeners hear this while the bikes are still running, as DisableActors() is only scheduled
    // above.
    RaceCompleteEvent.raise();
}

void RaceEndCamera::DisableActors()
{
    for (const auto& racer : findComponents<Racer>())
        racer->setEnabled(false);
}

}  // namespace pellion
