/*
 * Turns the state of a race into body movement: the pitch of the bike and the gestures of its
 * rider. Both behaviours find the `Racer` on their own object at start and follow it each frame,
 * while the race events set off the smoke and the rider's main poses. `takeResult` is called from
 * outside, at the podium.
 */
#include "dragrace/show/racer_motion.h"

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/car_physics.h"
#include "dragrace/racers/gearbox.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/particle_emitter.h"

namespace pellion {

void BodyPitch::onStart()
{
    racer_ = object().get<Racer>();
    DragRaceController::RaceStartedEvent.add(*this, [this] { tyreSmoke->play(); });
}

void BodyPitch::onUpdate()
{
    const CarPhysics& body = *object().get<CarPhysics>();
    float goal = body.currentAngle;
    // The nose settles during a shift, and the launch boost is left out under nitro. With the
    // default values the boost is 4 at a standstill, 2.5 at 22.5 km/h and 1 from 45 km/h.
    if (racer_->isFinished || !racer_->isEnabled() || object().get<Gearbox>()->isShifting)
        goal = 0;
    else if (!racer_->isNitro)
        goal *= lerp(launchBoost, 1, racer_->GetCurrentSpeed() / launchSpeed);

    pitch_ = smoothDamp(pitch_, goal, pitchVelocity_, smoothTime, Time::delta());
    // Only the drawn angle is held at zero or above; `pitch_` itself may go below, so the
    // smoothing carries on undisturbed.
    body.RotatingPart->setLocalEuler({-std::max(pitch_, 0.0f), 0, 0});
}

void RiderActing::onEnable()
{
    whileEnabled(DragRaceController::RaceStartedEvent, [this] { rider->play("tuck", 0.45f); });
    whileEnabled(DragRaceController::RaceCompleteEvent, [this] { rider->play("ride", 0.4f); });
}

void RiderActing::onStart()
{
    racer_ = object().get<Racer>();
}

void RiderActing::takeResult(bool hasWon)
{
    rider->play(hasWon ? "joy" : "slump");
}

void RiderActing::onUpdate()
{
    if (!DragRaceController::instance->raceStarted || racer_->isFinished || !racer_->isEnabled())
        return;
    const int gear = racer_->gearbox->currentTransfer;
    // `gear_` starts at 1, so being in first gear plays no shift. A change of gear also takes
    // precedence over the glance in that frame.
    if (std::exchange(gear_, gear) != gear) {
        rider->play("shift", 0.08f);
    } else if (!hasGlanced_ && lead() > glanceLead && rider->currentState().name == "tuck") {
        hasGlanced_ = true;
        rider->play("look", 0.2f);
    }
}

float RiderActing::lead() const
{
    const DragRaceController& race = *DragRaceController::instance;
    const float playerLead =
        race.m_PlayerController->object().position().z - race.m_AIController->object().position().z;
    // With the player at z 105 and the opponent at 102, this gives 3 for the player's rider and -3
    // for the other.
    return racer_->gearbox->isPlayer ? playerLead : -playerLead;
}

}  // namespace pellion
