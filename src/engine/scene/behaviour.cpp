/*
 * Forwards delayed calls and routines to the world's scheduler and ties them to one behaviour. It
 * also extends the steps in which `Component` switches a component on and off: the first start is
 * queued, listeners end with the enabled span, and routines end when the object is hidden.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace pellion {

RoutineHandle Behaviour::start(Routine routine)
{
    if (!object().isActiveInHierarchy()) {
        logWarning("{} is hidden and cannot start a routine", describe());
        return {};
    }

    // Listed before it runs, since it may hide this object before its first wait.
    const RoutineHandle running = world().scheduler().start(std::move(routine), *this);
    // Routines that have ended read as null and are swept out here, so the list does not grow with
    // each start.
    std::erase(routines_, nullptr);
    routines_.push_back(running);
    running->resume();
    return running;
}

void Behaviour::stop(const RoutineHandle& routine)
{
    if (routine)
        routine->stop();
}

void Behaviour::stopAllRoutines()
{
    for (const RoutineHandle& routine : routines_)
        stop(routine);
    routines_.clear();
}

void Behaviour::callAfter(std::string name, float delay, std::function<void()> action)
{
    callEvery(std::move(name), delay, 0, std::move(action));
}

void Behaviour::callEvery(std::string name, float firstDelay, float period, std::function<void()> action)
{
    world().scheduler().addCall(*this, std::move(name), firstDelay, period, std::move(action));
}

void Behaviour::cancelCalls(std::string_view name)
{
    world().scheduler().cancelCalls(*this, name);
}

bool Behaviour::isCallPending(std::string_view name) const
{
    return world().scheduler().hasCall(*this, name);
}

void Behaviour::beganRunning()
{
    if (!started_)
        world().awaitingStart_.emplace_back(this);
}

void Behaviour::stoppedRunning()
{
    // `catchUp` calls this before `onDisable`, so the `whileEnabled` listeners are gone by then.
    enabledSpan_.end();
}

void Behaviour::objectWasHidden()
{
    stopAllRoutines();
}

}  // namespace pellion
