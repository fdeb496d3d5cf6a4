/*
 * Restarts an endless fill from empty each time the object is shown, and ends it when the object
 * is hidden.
 */
#include "menus/widgets/button_fill_tweener.h"

#include "engine/tween/widget_tweens.h"

namespace pellion {
namespace {

constexpr float cycleTime = 2.5f;  // seconds

}  // namespace

void ButtonFillTweener::onEnable()
{
    tweenFill(*image, 1, cycleTime).from(0.0f).ease(Ease::InOutSine).loops(forever);
}

void ButtonFillTweener::onDisable()
{
    if (image)
        killTweens(*image);
}

}  // namespace pellion
