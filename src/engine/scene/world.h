#pragma once

#include "engine/base/ref.h"
#include "engine/scene/system.h"

#include <memory>
#include <utility>
#include <vector>

namespace pellion {

class Behaviour;
class Component;
class SceneManager;
class SceneObject;
class Scheduler;

/// Everything that runs: scenes, systems, routines and the clock. One exists at a time, and `world()` reaches it.
class World final : public Tracked {
public:
    World();
    ~World() override;

    /// Runs one frame, unless the application is paused.
    void step();

    /// The application lost or regained the player's attention.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }

    /// Stops the game under something that fills the screen, for as long as `holder` runs. Frames then bring only
    /// input, the interface, sound and the holder's own `onUpdate`; no wait of any kind draws nearer.
    void holdFor(Behaviour& holder);
    bool isHeld() const;

    /// For the game: asks whoever runs the frames to quit after this one.
    void requestQuit() { quitRequested_ = true; }
    /// For whoever runs the frames: whether the game has asked since the last call.
    bool takeQuitRequest() { return std::exchange(quitRequested_, false); }
    /// For whoever runs the frames: tells the behaviours and systems, once, that this is the end.
    void quit();

    SceneManager& scenes() const { return *scenes_; }
    Scheduler& scheduler() const { return *scheduler_; }

    template <class T>
    T& system()
    {
        static Ref<T> instance;
        if (!instance) {
            auto made = std::make_unique<T>();
            instance = *made;
            addSystem(std::move(made));
        }
        return *instance;
    }

private:
    friend class Behaviour;
    friend class Component;
    friend class SceneObject;

    /// Of an object or of one component.
    struct Destruction {
        Ref<SceneObject> object;
        Ref<Component> component;
        double dueAt;
    };

    using Behaviours = std::vector<Ref<Behaviour>>;

    void addSystem(std::unique_ptr<System> system);
    void runPhase(Phase phase);
    void stepHeld();
    void stepPhysics();
    void startNewBehaviours();
    void stepBehaviours(Behaviours& behaviours, void (Behaviour::*step)(), const char* stepName);
    Behaviours createdBehaviours() const;
    void destroyLater(Ref<SceneObject> object, Ref<Component> component, float afterSeconds);
    void destroyDue();

    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemsByPhase_[static_cast<int>(Phase::Count)];
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneManager> scenes_;

    Behaviours awaitingStart_;
    Behaviours fixedUpdated_;  // these three in the order of their first frames
    Behaviours updated_;
    Behaviours lateUpdated_;
    std::vector<Destruction> destructions_;

    Ref<Behaviour> holder_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

World& world();

}  // namespace pellion
