/*
 * Builds a tween from its recipe on first need and passes commands on to it. Play commands go
 * through `control`, which raises `onPlay`; pausing, rewinding and killing skip a tween that was
 * never built.
 */
#include "engine/tween/designer_tween.h"

#include "engine/scene/scene_object.h"

namespace pellion {

Ref<DesignerTween> DesignerTween::withId(const SceneObject& object, std::string_view id)
{
    for (const auto& tween : object.getAll<DesignerTween>()) {
        if (tween->id == id)
            return tween;
    }
    return {};
}

void DesignerTween::play()
{
    if (tween().isComplete())
        restart();
    else
        playForward();
}

void DesignerTween::pause()
{
    if (tween_)
        tween_->pause();
}

void DesignerTween::restart()
{
    rewind();
    playForward();
}

void DesignerTween::rewind()
{
    if (tween_)
        tween_->rewind();
}

void DesignerTween::playForward()
{
    control(&Tween::playForward);
}

void DesignerTween::playBackward()
{
    control(&Tween::playBackward);
}

void DesignerTween::onEnable()
{
    if (autoPlay == AutoPlay::WhenShown || (autoPlay == AutoPlay::Once && !hasAutoPlayed_))
        restart();
    // Set in every mode, so `Once` can only play at the first enabling.
    hasAutoPlayed_ = true;
}

void DesignerTween::onDisable()
{
    if (autoPlay == AutoPlay::WhenShown)
        pause();
}

void DesignerTween::onDestroy()
{
    if (tween_)
        tween_->kill();
}

Tween& DesignerTween::tween()
{
    if (!tween_) {
        tween_ = recipe_(object()).keep().onComplete(*this, [this] { onComplete.raise(); });
        // Paused at once, so that merely asking for `duration()` does not set it going.
        tween_->pause();
    }
    return *tween_;
}

void DesignerTween::control(void (Tween::*command)())
{
    // Must be read before the command: `onPlay` marks a change from standing to playing, so
    // turning a running tween around raises nothing.
    const bool wasPlaying = isPlaying();
    (tween().*command)();
    if (isPlaying() && !wasPlaying)
        onPlay.raise();
}

}  // namespace pellion
