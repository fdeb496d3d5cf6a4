#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <string_view>

namespace pellion {

/// A component that the game writes: it is stepped with the frames and can run routines and delayed calls.
/// Order: `onCreate`, `onEnable`, `onStart`, then each frame `onFixedUpdate`, `onUpdate` and `onLateUpdate`.
class Behaviour : public Component {
public:
    /// Runs the routine to its first wait at once. It goes on while this behaviour is disabled, and dies for good
    /// when the object is hidden. On a hidden object nothing starts.
    RoutineHandle start(Routine routine);
    /// Does nothing for a routine that is already over.
    void stop(const RoutineHandle& routine);
    void stopAllRoutines();

    /// Calls `action` after a scaled delay, in a later frame at the earliest. Calls of one name stack up, and they
    /// go on while the object is hidden.
    void callAfter(std::string name, float delay, std::function<void()> action);
    void callEvery(std::string name, float firstDelay, float period, std::function<void()> action);
    /// Without a name, cancels them all.
    void cancelCalls(std::string_view name = {});
    bool isCallPending(std::string_view name) const;

    /// Listens until this behaviour is next disabled; call it from `onEnable`.
    /// To listen for as long as the behaviour exists, use `event.add(*this, listener)`.
    template <class Listener, class... Args>
    ListenerId whileEnabled(Event<Args...>& event, Listener listener)
    {
        return event.add(enabledSpan_, std::move(listener));
    }

private:
    friend class World;
    friend class SceneObject;

    /// Once, before the first frame step, when everything that was activated with it has been enabled.
    virtual void onStart() {}

    // A step that is not overridden takes the behaviour off that step's list.
    virtual void onFixedUpdate() { skipsStep_ = true; }
    virtual void onUpdate() { skipsStep_ = true; }
    virtual void onLateUpdate() { skipsStep_ = true; }

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// From `SceneObject::sendMessage`.
    virtual void onMessage(std::string_view /*message*/) {}

    void beganRunning() final;
    void stoppedRunning() final;
    void objectWasHidden() final;

    /// Owns the `whileEnabled` listeners.
    class EnabledSpan final : public Tracked {
    public:
        explicit EnabledSpan(const Behaviour& behaviour) : behaviour_(behaviour) {}
        std::string describe() const override { return behaviour_.describe(); }
        void end() { expireRefs(); }

    private:
        const Behaviour& behaviour_;
    };

    EnabledSpan enabledSpan_{*this};
    std::vector<RoutineHandle> routines_;
    bool started_ = false;
    bool skipsStep_ = false;
};

}  // namespace pellion
