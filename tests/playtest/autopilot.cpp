/*
 * Gathers the keys that the registered autopilots want each frame and injects events only for
 * those that changed.
 */
#include "playtest/autopilot.h"

#include "engine/input/events.h"
#include "engine/scene/world.h"

namespace pellion {

std::vector<std::unique_ptr<Autopilot>>& Autopilot::all()
{
    // Built on first use, so entries in other source files can register during static
    // initialization in whatever order.
    static std::vector<std::unique_ptr<Autopilot>> autopilots;
    return autopilots;
}

void AutopilotSwitch::drive()
{
    HeldKeys wanted;
    // When off or paused, wanted stays empty and every held key is released below.
    if (isOn && !world().isPaused()) {
        for (const auto& autopilot : Autopilot::all())
            autopilot->drive(wanted);
    }

    for (const std::string& key : held_) {
        if (!wanted.contains(key))
            input::inject(input::KeyEvent{key, false});
    }
    for (const std::string& key : wanted) {
        if (!held_.contains(key))
            input::inject(input::KeyEvent{key, true});
    }
    held_ = std::move(wanted);
}

}  // namespace pellion
