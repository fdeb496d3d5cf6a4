/*
 * Plays the jump and landing effects on the bike's events, and works out the engine's sound and
 * the boost effect anew in each update.
 */
#include "kits/arena_bike/motorbike_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "kits/arena_bike/motorbike_controller.h"

namespace pellion {

void MotorbikeEffects::onEnable()
{
    bike_ = object().get<MotorbikeController>();
    whileEnabled(bike_->onJumped, [this] {
        jumpEffect->play();
        jumpSound->play();
    });
    whileEnabled(bike_->onLanded, [this] { landingEffect->play(); });
}

void MotorbikeEffects::onUpdate()
{
    constexpr float fade = 4;  // per real second

    // A time scale of 0.5 or less counts as not riding, which fades the engine out.
    const bool isRiding = !bike_->isCrashed() && Time::scale() > 0.5f;
    const float pace = std::abs(bike_->speed()) / bike_->topSpeed;
    // Unclamped, so that nitro can go beyond topPitch: 1.5 times the top speed gives 0.8 + 0.9 *
    // 1.5 = 2.15.
    engine->pitch = lerpUnclamped(idlePitch, topPitch, pace);
    engine->volume = moveTowards(engine->volume, isRiding ? engineVolume * lerp(0.4f, 1, pace) : 0, fade * Time::step);
    boostEffect->setActive(isRiding && bike_->isBoosting());
}

}  // namespace pellion
