/*
 * Drives the visible bike as a follower of the physics vehicle. At the start it finds the vehicle
 * among its ancestors, takes its place and then leaves the hierarchy; after that, each frame steps
 * the wheelie, copies the position, leans the pivot and poses the hands, in that order. Rail
 * contact and high speed arrive as events, and the latter runs the fire and its sound. Respawning
 * and the end of a ride both reset the wheelie.
 */
#include "bike/rig/bike_controller.h"

#include "bike/rig/steering.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/light.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

using namespace GlobalStringsContainer;

constexpr float fullLean = 45;       // degrees
constexpr float topSpeedMargin = 3;  // km/h

}  // namespace

// Clears the input axis and the animator, and straightens the handlebar even if it is hidden. The
// smoothed wheelieInput_ is not touched, so stepWheelie() brings it down from its last value.
void BikeController::ResetWheelie()
{
    input::setAxis(wheelieAxis, 0);
    wheelieAnimator->setFloat(WHEELIEANIMATORSTRING, 0);
    if (const auto steering = object().getInChildren<handlebar::Steering>(Search::IncludeHidden))
        steering->object().setLocalRotation(Quat());
}

void BikeController::ColldingWithSideRails(bool colliding, bool rightRail)
{
    collidingWithRails = colliding;
    isCollidingWithRightRail = rightRail;
}

void BikeController::UpdateMeshHighSpeed(bool isPlayerAtHighSpeed)
{
    isHighSpeed = isPlayerAtHighSpeed;
    const auto manager = PellionGameManager::instance;
    // racer_ is null until onStart() has run, and the speeds below are read from it.
    if (!racer_ || (manager && manager->isGameOver))
        return;

    const bool isAtTopSpeed = racer_->speed() >= racer_->baseTopSpeed() - topSpeedMargin;
    // Each call adds one frame's time, so the timer counts real seconds only if the event is
    // raised once per frame. Leaving high speed sets it back to zero.
    particlesTimer_ = isHighSpeed ? particlesTimer_ + Time::delta() : 0;
    fireEffectParticles->object().setActive(isHighSpeed && (particlesTimer_ < timeToDisplayParticles || isAtTopSpeed));

    // While high speed lasts, effectsUpdated_ lets the colour change and the sound start once
    // instead of at each call.
    if (!effectsUpdated_ && (isHighSpeed || isAtTopSpeed)) {
        recolourFire();
        transitionSource->play();
        effectsUpdated_ = true;
    } else if (effectsUpdated_ && !isHighSpeed) {
        transitionSource->stop();
        effectsUpdated_ = false;
    }
}

// Gives the fire the next colour in turn. With three colours the index runs 0, 1, 2 and back to 0.
// An empty list returns early, which also keeps the modulo from dividing by zero.
void BikeController::recolourFire()
{
    const auto& colours = globalProgress().ParticleColors;
    if (colours.empty())
        return;

    ParticleStyle& fire = fireEffectParticles->style;
    fire.colors = {colours.at(currentParticleColorIndex_)};
    fire.fadeIn = 0.2f;
    fire.fadeOut = 0.8f;
    currentParticleColorIndex_ = (currentParticleColorIndex_ + 1) % colours.size();
}

void BikeController::onCreate()
{
    PellionGameManager::OnRespawning.add(*this, [this] { ResetWheelie(); });
    PellionGameManager::OnRideEnded.add(*this, [this] { ResetWheelie(); });
    PellionGameManager::OnFadedOut.add(*this, [this] { object().hide(); });
}

void BikeController::onEnable()
{
    whileEnabled(CollisionController::OnPlayerCollidingWithRails,
                 [this](bool colliding, bool rightRail) { ColldingWithSideRails(colliding, rightRail); });
    whileEnabled(MV_PlayerHandler::OnHighSpeed, [this](bool isAtHighSpeed) { UpdateMeshHighSpeed(isAtHighSpeed); });
}

void BikeController::onDisable()
{
    // The keyword is set on the material itself, so it would stay on after the bike is disabled.
    if (changeEmission)
        emissionMaterial->setKeyword(emissionKeyword, false);
}

void BikeController::onStart()
{
    lightUpForMood();
    // This search has to come before setParent(nullptr), since afterwards the bike has no
    // ancestors to look through.
    racer_ = object().getInParents<VehicleController>();
    playerHandler_ = racer_->object().get<MV_PlayerHandler>();
    follow();
    object().setParent(nullptr);
    // Raised last, so that listeners find the bike already placed and free of its parent.
    OnUnparented.raise();
}

void BikeController::lightUpForMood()
{
    const bool isDark = game().levelDetails->modeType != ModeType::SUNNY;
    if (isDark && hasSpotLight && spotLight) {
        const auto& settings = PellionGameManager::instance->GetSceneLightSettings();
        const auto light = spotLight->get<Light>();
        light->color = settings.spotLightColor;
        light->intensity = settings.spotLightIntensity;
        spotLight->show();
    }
    if (changeEmission)
        emissionMaterial->setKeyword(emissionKeyword, isDark);
}

void BikeController::onUpdate()
{
    if (!racer_)
        return;
    stepWheelie();
    follow();
    lean();
    moveHands();
}

void BikeController::stepWheelie()
{
    // At 60 frames per second and a speed of 10, each frame covers a sixth of the gap. After the
    // axis falls from 1 to 0, the input drops below 0.3 in the seventh frame.
    wheelieInput_ = lerp(wheelieInput_, input::axis(wheelieAxis), wheelieSpeed * Time::delta());
    // A crash holds isWheelie at its last value, while the event and the animator go on being fed.
    if (!playerHandler_->IsPlayerCrashed())
        isWheelie = wheelieInput_ >= minWheelieInputBeforeWheelie;
    OnWheelieEvent.raise(isWheelie);
    wheelieAnimator->setFloat(WHEELIEANIMATORSTRING, wheelieInput_);
}

void BikeController::follow()
{
    object().setPosition(racer_->object().position() + positionOffset);
}

void BikeController::lean()
{
    if (!leanPivot)
        return;
    // With the default leanValue a full swerve aims at 0.35 * 45 = 15.75 degrees, which takes
    // about 0.16 s from upright at 100 degrees per second.
    lean_ = moveTowards(lean_, racer_->swerve() * leanValue * fullLean, leanSpeed * Time::delta());
    leanPivot->setLocalEuler({0, 0, -lean_});
}

void BikeController::moveHands()
{
    const bool isChangingGear = racer_->gearbox.isChanging();
    leftHandAnimator->setBool(CHANGINGGEARBOOL, isChangingGear);
    // The gas counts as 0 during a gear change, and animTime damps the hand's way there and back.
    rightHandAnimator->setFloat(ACCELERATIONFLOAT, isChangingGear ? 0 : racer_->gasInput, animTime, Time::delta());
}

void BikeController::onFixedUpdate()
{
    const Vec3 position = object().position();
    currentSpeed = std::abs(position.z - previous_.z) / Time::step;
    previous_ = position;
}

}  // namespace pellion
