#include "core/behaviours/object_switches.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"

namespace pellion {
namespace {

void setActiveIfSet(Ref<SceneObject> object, bool active)
{
    if (object) {
        object->setActive(active);
    }
}

}  // namespace

void EnableObjectOnEnable::onEnable()
{
    setActiveIfSet(objectToEnable, true);
}

void EnableObjectOnDisable::onDisable()
{
    setActiveIfSet(objectToEnable, true);
}

void DisableObjectOnEnable::onEnable()
{
    setActiveIfSet(objectToDisable, false);
}

void DisableObjectOnDisable::onDisable()
{
    if (!disableMultipleObjects) {
        setActiveIfSet(objectToDisable, false);
        return;
    }
    for (const Ref<SceneObject>& listed : objectsToDisable) {
        setActiveIfSet(listed, false);
    }
}

void DisableMMIfEnabled::onUpdate()
{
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
        setActiveIfSet(objectsList[gameRandom().range(0, totalObjects)], true);
    }
}

void EnableOnceWhenSceneLoaded::onEnable()
{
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
