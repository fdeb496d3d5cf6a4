/*
 * Flies one of three rating banners through a three-part tween sequence, with a burst of particles
 * beside it. Setup has to run first, because it stores the motion and the resting scale that later
 * calls use. Play resets all three banners before it starts the chosen one, so no two fly at once.
 */
#include "dragrace/dials/shift_display.h"

#include "core/helpers/object_extensions.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"

namespace pellion {

void ShiftDisplay::ShiftDisplayData::Setup(const TweenParams& motion)
{
    tweenParams = motion;
    // The scale is read before Reset stretches the group. Setup may run only once for a banner,
    // since a second call would take the doubled width for the resting one.
    initialScale = group->localScale();
    Reset();
}

void ShiftDisplay::ShiftDisplayData::Play()
{
    Stop();
    // Reset leaves the two sprites' alphas alone, so the blurred look for the entry is set here.
    SetBlurred(1);

    // The group belongs to the display that holds this record, so the tweens cannot outlive it.
    const auto slide = [this](float x, float duration) -> Tween& {
        const Vec3 here = group->localPosition();
        return tweenLocalPosition(*group, {x, here.y, here.z}, duration);
    };
    const auto blur = [this](float progress) { SetBlurred(progress); };
    const auto shine = [this](float progress) { SetShine(progress); };

    const TweenParams& motion = tweenParams;
    // The sharpening starts late and still ends with the move: with the defaults it waits 0.1
    // seconds and runs for 0.9 of the 1.
    const float sharpeningTime = motion.initialMoveTime - motion.initialMoveBlurDelay;
    // Each `then` starts a new part and each `with` runs beside it. With the defaults x goes from
    // 1000 to 100, to -100 and to -1000, one second for each part.
    Sequence& flight = Sequence::make(*group);
    flight.then(slide(motion.initialMoveTargetX, motion.initialMoveTime).ease(motion.initialMoveEase))
        .with(tweenScale(*group, initialScale, motion.initialMoveTime).ease(motion.initialMoveEase))
        .with(tweenValue(*group, 1, 0, sharpeningTime, blur)
                  .delay(motion.initialMoveBlurDelay)
                  .ease(motion.initialMoveEase));
    flight.then(slide(motion.slowMoveTargetX, motion.slowMoveTime).ease(motion.slowMoveEase))
        .with(tweenValue(*group, 0, 1, motion.slowMoveTime, shine).ease(Ease::Linear));
    flight.then(slide(-motion.startX, motion.endMoveTime).ease(motion.endMoveEase))
        .with(tweenScale(*group, stretchedScale(), motion.endMoveTime).ease(motion.endMoveEase))
        .with(tweenValue(*group, 0, 1, motion.endMoveTime, blur).ease(motion.endMoveEase));
    seq = flight;
}

void ShiftDisplay::ShiftDisplayData::Stop()
{
    // The old sequence has to die before the reset, or it would go on writing over the start
    // position.
    if (seq)
        seq->kill();
    Reset();
}

void ShiftDisplay::ShiftDisplayData::Reset()
{
    TransformExtensions::SetLocalPositionX(*group, tweenParams.startX);
    group->setLocalScale(stretchedScale());
    SetShine(0);
}

void ShiftDisplay::ShiftDisplayData::SetBlurred(float blurProgress)
{
    // The two alphas add up to 1, so the sprites cross-fade: a progress of 0.25 shows the blurred
    // one at 0.25 and the sharp one at 0.75.
    RendererExtensions::SetSpriteAlpha(*blurredSprite, blurProgress);
    RendererExtensions::SetSpriteAlpha(*normalSprite, 1 - blurProgress);
}

void ShiftDisplay::ShiftDisplayData::SetShine(float progress)
{
    normalSprite->material.setNumber(property::shine, progress);
}

void ShiftDisplay::Setup()
{
    for (ShiftDisplayData* banner : {&early, &perfect, &late})
        banner->Setup(tweenParams);
}

void ShiftDisplay::Play(ShiftDisplayData& displayData)
{
    for (ShiftDisplayData* banner : {&early, &perfect, &late})
        banner->Stop();
    displayData.Play();

    particles->clear();
    particles->play();
    // A stop still pending from the previous banner would cut this burst short.
    cancelCalls("DisableParticles");
    callAfter("DisableParticles", particleTime, [this] { DisableParticles(); });
}

void ShiftDisplay::DisableParticles()
{
    particles->stop();
}

}  // namespace pellion
