/*
 * Both timers hand a named delayed call to callAfter, which hides the object; they differ only in
 * the hook that starts it.
 */
#include "core/behaviours/hide_timers.h"

namespace pellion {

void DisableObjectAfterTIme::onStart()
{
    callAfter("hide", timeToDisable, [this] { object().hide(); });
}

void DisableObjectAfterTime::onEnable()
{
    callAfter("hide", disableObjectAfterSeconds, [this] { object().hide(); });
}

}  // namespace pellion
