/*
 * Scales an object frame by frame in a routine begun at each enable, and turns another a little on
 * every update.
 */
#include "content/theme/motion.h"

namespace pellion::ui {

void PopIn::onEnable()
{
    start(grow());
}

Routine PopIn::grow()
{
    for (float elapsed = 0; elapsed < duration; elapsed += Time::step) {
        const float left = 1 - elapsed / duration;
        // Passes 1 after a third of the duration and peaks near 1.13, a scale of about 1.02 from
        // 0.85, so the lerp must be unclamped.
        const float overshooting = 1 - left * left * (3 * left - 2);
        object().setLocalScale(Vec3(lerpUnclamped(startScale, 1.0f, overshooting)));
        co_await nextFrame();
    }
    object().setLocalScale(Vec3(1));
}

void SlowSpin::onUpdate()
{
    object().rotate({0, 0, -speed * Time::step});
}

}  // namespace pellion::ui
