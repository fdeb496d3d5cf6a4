#pragma once

#include "engine/base/ref.h"

namespace pellion {

class SceneObject;

/// A part of a scene object. The engine's own parts derive from this; game code derives from `Behaviour`.
class Component : public Tracked {
public:
    /// Among components that are activated together, lower is created, enabled and stepped first.
    /// Equals go in tree order: an object's components as they were added, then its children.
    int runOrder = 0;

    /// Not yet set inside a constructor.
    SceneObject& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool isRunning() const { return running_; }

    /// Removes this component, and not its object, at the end of the frame.
    void destroy(float afterSeconds = 0);

    std::string describe() const override;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class World;

    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Only after `onCreate`, and after `onDisable` if it was running.
    virtual void onDestroy() {}

    // What `Behaviour` adds around those.
    virtual void beganRunning() {}
    virtual void stoppedRunning() {}
    virtual void objectWasHidden() {}

    /// Sends whatever notifications are due to the state that the component and its object are now in.
    void catchUp();
    void finish();

    enum class Stage : std::uint8_t { New, Creating, Created, Finished };

    SceneObject* object_ = nullptr;
    Stage stage_ = Stage::New;
    bool enabled_ = true;
    bool running_ = false;
    bool doomed_ = false;
};

}  // namespace pellion
