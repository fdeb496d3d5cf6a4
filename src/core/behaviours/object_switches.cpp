/*
 * These hooks show or hide other objects, their own object or a button's use, at the moment that
 * the engine calls them. A single reference goes to setAllActive as a list of one.
 */
#include "core/behaviours/object_switches.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"

namespace pellion {

void EnableObjectOnEnable::onEnable()
{
    setAllActive({objectToEnable}, true);
}

void EnableObjectOnDisable::onDisable()
{
    setAllActive({objectToEnable}, true);
}

void DisableObjectOnEnable::onEnable()
{
    setAllActive({objectToDisable}, false);
}

void DisableObjectOnDisable::onDisable()
{
    if (!disableMultipleObjects) {
        setAllActive({objectToDisable}, false);
        return;
    }
    setAllActive(objectsToDisable, false);
}

void DisableMMIfEnabled::onUpdate()
{
    // Looked at in each update, so an object that something else shows again is hidden at the next
    // one.
    if (objectToDisable && objectToDisable->isActiveInHierarchy()) {
        objectToDisable->hide();
    }
}

void EnableSpecifiedNumberOfRandomObjects::onEnable()
{
    totalObjects = static_cast<int>(objectsList.size());
    if (totalObjects < totalObjectsToEnable) {
        return;
    }
    for (int i = 0; i < totalObjectsToEnable; ++i) {
        // The draws are independent, so four draws may show fewer than four objects.
        setAllActive({objectsList[gameRandom().range(0, totalObjects)]}, true);
    }
}

void EnableOnceWhenSceneLoaded::onEnable()
{
    // This counts enables, not objects: the first object is hidden too if it is enabled again.
    if (++enabledCount > 1) {
        object().hide();
    }
}

void EnableButtonInteractabilityOnDisable::onDisable()
{
    if (const auto button = object().get<ui::Button>()) {
        button->usable = false;
    }
}

}  // namespace pellion
