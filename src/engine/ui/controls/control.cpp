/*
 * Turns presses into a tint and a scale, and decides whether a control may answer at all. Holders
 * are counted, so pressed() runs as the count leaves 0 and released() as it comes back to 0. That
 * moment is stored for pressDepth(), from which both the tint and the scale are blended.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_system.h"

namespace pellion::ui {

namespace {

constexpr float springBackTime = 0.12f;  // seconds

}  // namespace

bool Control::answers() const
{
    if (!usable || !isRunning())
        return false;
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        const auto group = above->get<Group>();
        const auto canvas = above->get<Canvas>();
        // A disabled group bars nothing, while a disabled canvas bars everything below it.
        if ((group && group->isEnabled() && !group->usable) || (canvas && !canvas->isEnabled()))
            return false;
    }
    return true;
}

Control* Control::outer() const
{
    for (auto above = object().parent(); above && !above->get<Canvas>(); above = above->parent()) {
        if (const auto control = above->get<Control>())
            return control.get();
    }
    return nullptr;
}

Color Control::currentTint(bool hovered) const
{
    return usable ? lerp(hovered ? look.hovered : colors::white, look.pressed, pressDepth()) : look.unusable;
}

float Control::currentScale() const
{
    return lerp(1.0f, look.pressedScale, pressDepth());
}

// Fully down while held, then falling evenly to 0 over springBackTime: 0.03 s after the release it
// is 1 - 0.25 = 0.75.
float Control::pressDepth() const
{
    return held() ? 1 : 1 - clamp01(static_cast<float>(Time::realNow() - releaseTime_) / springBackTime);
}

void Control::onDisable()
{
    interfaceSystem().router.letGo(*this);
}

void Control::addHolder(const Touch& touch)
{
    if (++holders_ == 1)
        pressed(touch);
}

void Control::removeHolder()
{
    if (--holders_ == 0) {
        releaseTime_ = Time::realNow();
        released();
    }
}

}  // namespace pellion::ui
