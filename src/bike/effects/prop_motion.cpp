/*
 * Two time-driven motions write their object's local transform, one for a set duration after
 * enabling, the other without end.
 */
#include "bike/effects/prop_motion.h"

namespace pellion {

void GrowIntoView::onEnable()
{
    age_ = 0;
    // A first step at once replaces the scale left from the last showing.
    onUpdate();
}

void GrowIntoView::onUpdate()
{
    if (age_ >= duration)
        return;
    age_ += Time::delta();
    object().setLocalScale(Vec3(smoothStep(0.01f, fullScale, age_ / duration)));
}

void Hover::onUpdate()
{
    const float wave = std::sin(Time::sinceSceneLoad() / period * 2 * pi);
    object().setLocalPosition(worldUp * height * (wave + 1.0f) / 2.0f);
}

}  // namespace pellion
