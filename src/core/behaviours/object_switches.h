#pragma once

#include "engine/scene/behaviour.h"

// Behaviours that show or hide objects. A reference that is not set is skipped.

namespace pellion {

class EnableObjectOnEnable final : public Behaviour {
public:
    Ref<SceneObject> objectToEnable;

private:
    void onEnable() override;
};

class EnableObjectOnDisable final : public Behaviour {
public:
    Ref<SceneObject> objectToEnable;

private:
    void onDisable() override;
};

class DisableObjectOnEnable final : public Behaviour {
public:
    Ref<SceneObject> objectToDisable;

private:
    void onEnable() override;
};

class DisableObjectOnDisable final : public Behaviour {
public:
    bool disableMultipleObjects = false;  // the list instead of the one object
    Ref<SceneObject> objectToDisable;
    std::vector<Ref<SceneObject>> objectsToDisable;

private:
    void onDisable() override;
};

/// Keeps another object hidden for as long as this one runs.
class DisableMMIfEnabled final : public Behaviour {
public:
    Ref<SceneObject> objectToDisable;

private:
    void onUpdate() override;
};

/// When enabled, shows objects drawn at random; one may be drawn twice. Too short a list shows nothing.
class EnableSpecifiedNumberOfRandomObjects final : public Behaviour {
public:
    int totalObjectsToEnable = 4;
    std::vector<Ref<SceneObject>> objectsList;

    int totalObjects = 0;  // the list's length when last enabled

private:
    void onEnable() override;
};

/// Of all objects with this, only the first to be enabled stays, until somebody resets the count.
class EnableOnceWhenSceneLoaded final : public Behaviour {
public:
    static inline int enabledCount = 0;

private:
    void onEnable() override;
};

/// Makes the button on its object unusable when it is disabled.
class EnableButtonInteractabilityOnDisable final : public Behaviour {
private:
    void onDisable() override;
};

}  // namespace pellion
