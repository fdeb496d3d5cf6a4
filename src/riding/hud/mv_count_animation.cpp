/*
 * Counts a number up in three steps that must come in order: GetNumber reads the goal from the
 * text, Count starts the sound and the motion, and onUpdate moves the shown value until it arrives
 * and disables the component. Without GetNumber the goal is still 0, and the count ends at once on
 * "0".
 */
#include "riding/hud/mv_count_animation.h"

#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/text.h"
#include "kits/highway_vehicle/audio_source_maker.h"
#include "riding/run/mv_morvel_properties.h"

namespace pellion {
namespace {

/// All count-up numbers share one.
Ref<AudioSource> countingSound()
{
    const AudioClip clip = MV_MorvelProperties::Instance().countingPointsAudioClip;
    // The source's object is named after the clip, so a later counter finds it here and does not
    // make a second one.
    if (const auto existing = findObject(clip.name()))
        return existing->get<AudioSource>();

    const auto camera = Camera::main();
    if (!camera)
        return {};
    return makeAudioSource(camera->object(), clip.name(),
                           {.clip = clip, .loop = true, .playAtOnce = true, .removeWhenFinished = true});
}

}  // namespace

void MV_CountAnimation::onCreate()
{
    text = object().get<ui::Text>();
    originalText = text->text;
}

void MV_CountAnimation::GetNumber()
{
    std::string digits = text->text;
    // "12,500" is read as 12500; text that is no number gives 0.
    std::erase(digits, ',');
    originalValue = parseFloat(digits).value_or(0);
    text->text = toText(0);
}

void MV_CountAnimation::Count()
{
    if (endedAnimation)
        return;
    countingAudioSource = countingSound();
    if (countingAudioSource) {
        countingAudioSource->ignoreListenerPause = true;
        countingAudioSource->ignoreListenerVolume = true;
    }
    actNow = true;
}

void MV_CountAnimation::onUpdate()
{
    if (!actNow || endedAnimation)
        return;
    // Another counter that finishes stops the shared sound, so one still counting starts it again.
    if (countingAudioSource && !countingAudioSource->isPlaying())
        countingAudioSource->play();

    // At the default rate, 2500 takes 2.5 seconds.
    targetValue = moveTowards(targetValue, originalValue, rate * Time::step);
    endedAnimation = originalValue - targetValue <= 0.05f;
    text->text = toFixed(endedAnimation ? originalValue : targetValue, 0);
    // Disabling also runs onDisable, which silences the sound.
    if (endedAnimation)
        setEnabled(false);
}

void MV_CountAnimation::onDisable()
{
    if (countingAudioSource)
        countingAudioSource->stop();
}

void EnableCountAnimationOnTweenComplete::onEnable()
{
    whileEnabled(object().get<DesignerTween>()->onComplete,
                 [this] { object().getInChildren<MV_CountAnimation>()->Count(); });
}

}  // namespace pellion
