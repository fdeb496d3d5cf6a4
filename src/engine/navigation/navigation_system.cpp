/*
 * Drives the listed agents once per navigation phase by the frame's time, and leaves them alone in
 * frames where no time passes.
 */
#include "engine/navigation/navigation_system.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace pellion {

NavigationSystem& navigationSystem()
{
    return world().system<NavigationSystem>();
}

void NavigationSystem::run(Phase)
{
    if (Time::delta() == 0)
        return;
    for (NavigationAgent* agent : agents)
        agent->drive(Time::delta());
}

}  // namespace pellion
