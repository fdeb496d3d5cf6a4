#pragma once

#include "engine/base/ref.h"

#include <initializer_list>

namespace pellion {

/// The places in a frame where systems run, in order.
enum class Phase {
    Input,      // the devices' new state
    Deliver,    // results from worker threads
    Interface,  // pointers and keys reach the widgets
    Physics,    // once per physics step, after the behaviours' physics steps
    Poses,      // once per frame, after any physics steps and before the behaviours' frame steps
    Tweens,     // after frame steps, routines and delayed calls
    Navigation,
    Animation,
    Limbs,  // after the behaviours' late steps
    Effects,
    Audio,
    Count
};

/// An engine service with one instance per `World`, made when `World::system<T>()` first asks for it.
/// Systems outlive every scene object.
class System : public Tracked {
protected:
    explicit System(std::initializer_list<Phase> phases = {}) : phases_(phases) {}

private:
    friend class World;

    virtual void run(Phase) {}

    // These two come after the behaviours have heard of it.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    std::vector<Phase> phases_;
};

}  // namespace pellion
