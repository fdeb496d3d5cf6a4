/*
 * Runs the interface in two phases of a step, input first and scrolling later, and keeps draw
 * installed as the renderer's overlay for as long as the system lives.
 */
#include "engine/ui/interface_system.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"

namespace pellion::ui {

// Scroll views wait until the late steps and tweens have moved their content.
InterfaceSystem::InterfaceSystem() : System({Phase::Interface, Phase::Effects})
{
    setOverlay([](Pixels) { draw(); });
}

InterfaceSystem::~InterfaceSystem()
{
    setOverlay({});
}

void InterfaceSystem::run(Phase phase)
{
    if (phase == Phase::Interface) {
        // Routing comes first, so that a key pressed in this step and left without a button can be
        // caught at once.
        router.route(input::events());
        if (router.hasIdleKey()) {
            for (const auto& button : buttons.running())
                router.catchHeldKeys(*button);
        }
    } else {
        for (const auto& view : scrollViews.running())
            view->advance(Time::step);
    }
}

InterfaceSystem& interfaceSystem()
{
    return world().system<InterfaceSystem>();
}

}  // namespace pellion::ui
