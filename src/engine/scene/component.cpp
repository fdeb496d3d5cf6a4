/*
 * Brings a component's notifications in line with its state: `setEnabled` and `finish` change a
 * flag or the stage, and `catchUp` then sends what follows from it.
 */
#include "engine/scene/component.h"

#include "engine/base/fault.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <utility>

namespace pellion {

void Component::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (object_)
        catchUp();
}

void Component::destroy(float afterSeconds)
{
    doomed_ = doomed_ || afterSeconds <= 0;
    world().destroyLater(nullptr, this, afterSeconds);
}

std::string Component::describe() const
{
    return typeName(typeid(*this)) + " on " + (object_ ? object_->describe() : "no object");
}

void Component::catchUp()
{
    if (stage_ == Stage::New && object_->isActiveInHierarchy()) {
        // While this stage lasts, a `setEnabled` from within `onCreate` enables nothing; its
        // outcome is weighed below, once the stage is `Created`.
        stage_ = Stage::Creating;
        guarded(this, "onCreate", [this] { onCreate(); });
        stage_ = Stage::Created;
    }

    const bool shouldRun = stage_ == Stage::Created && enabled_ && object_->isActiveInHierarchy();
    if (shouldRun == running_)
        return;

    // Noted before the hooks, so a nested `catchUp` does not send them twice.
    running_ = shouldRun;
    if (shouldRun) {
        beganRunning();
        guarded(this, "onEnable", [this] { onEnable(); });
    } else {
        stoppedRunning();
        guarded(this, "onDisable", [this] { onDisable(); });
    }
}

void Component::finish()
{
    // A finished component may not run, so `catchUp` disables it before `onDestroy`.
    const bool wasCreated = std::exchange(stage_, Stage::Finished) == Stage::Created;
    catchUp();
    if (wasCreated)
        guarded(this, "onDestroy", [this] { onDestroy(); });
}

}  // namespace pellion
