/*
 * Drives the game one frame at a time. step advances the clock and then runs a fixed sequence:
 * scene requests, new behaviours, input, physics, frame steps, routines and calls, late steps, and
 * destruction last. While a holder is running, stepHeld replaces that sequence and game time
 * stands still. Game code runs through guarded, and may add systems or behaviours meanwhile.
 */
#include "engine/scene/world.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"

namespace pellion {
namespace {

World* current = nullptr;

}  // namespace

World& world()
{
    if (!current)
        throw Fault("there is no world");
    return *current;
}

World::World() : scheduler_(std::make_unique<Scheduler>()), scenes_(std::make_unique<SceneManager>())
{
    if (current)
        throw Fault("there is a world already");
    current = this;
    Time::state_ = {.scale = 1};
}

World::~World()
{
    // Scenes close first because their objects may still use systems. Systems go from the newest
    // to the oldest, each taken off the list before its destructor runs.
    scenes_->closeAll();
    *scheduler_ = {};
    while (!systems_.empty()) {
        const auto last = std::move(systems_.back());
        systems_.pop_back();
    }
    current = nullptr;
}

void World::step()
{
    if (paused_)
        return;

    Time::State& clock = Time::state_;
    ++clock.frame;
    if (isHeld()) {
        stepHeld();
        return;
    }

    clock.delta = Time::step * clock.scale;
    clock.now += static_cast<double>(clock.scale) / 60;
    // In steps: at scale 0.5 a physics step comes every second frame, at scale 3 there are three
    // in each.
    clock.physicsBacklog += clock.scale;

    scenes_->applyRequests();
    startNewBehaviours();

    runPhase(Phase::Input);
    runPhase(Phase::Deliver);
    runPhase(Phase::Interface);

    while (clock.physicsBacklog >= 1) {
        clock.physicsBacklog -= 1;
        stepPhysics();
    }
    runPhase(Phase::Poses);

    stepBehaviours(updated_, &Behaviour::onUpdate, "onUpdate");
    scheduler_->resumeRoutines(Wait::Kind::Frame);
    scheduler_->runDueCalls();
    runPhase(Phase::Tweens);
    runPhase(Phase::Navigation);
    runPhase(Phase::Animation);

    stepBehaviours(lateUpdated_, &Behaviour::onLateUpdate, "onLateUpdate");
    runPhase(Phase::Limbs);
    runPhase(Phase::Effects);
    runPhase(Phase::Audio);

    scheduler_->resumeRoutines(Wait::Kind::EndOfFrame);
    // Last, so that doomed objects stay whole for the rest of the frame.
    destroyDue();
}

void World::holdFor(Behaviour& holder)
{
    holder_ = holder;
}

bool World::isHeld() const
{
    return holder_ && holder_->isRunning();
}

void World::stepHeld()
{
    Time::state_.delta = 0;
    // Real time follows the frame count, which has just risen; moving the waits by one frame
    // cancels that.
    scheduler_->postponeRealWaits(1.0 / 60);
    runPhase(Phase::Input);
    runPhase(Phase::Interface);
    // Asked again, since the interface phase may have hidden the holder.
    if (isHeld())
        guarded(holder_, "onUpdate", [&] { holder_->onUpdate(); });
    runPhase(Phase::Audio);
}

void World::stepPhysics()
{
    // Before the flag is set, so that onStart still sees the delta of the frame.
    startNewBehaviours();
    Time::state_.inPhysicsStep = true;
    stepBehaviours(fixedUpdated_, &Behaviour::onFixedUpdate, "onFixedUpdate");
    runPhase(Phase::Physics);
    Time::state_.inPhysicsStep = false;
}

void World::setPaused(bool paused)
{
    if (std::exchange(paused_, paused) == paused)
        return;
    for (const auto& behaviour : createdBehaviours())
        guarded(behaviour, "onApplicationPause", [&] { behaviour->onApplicationPause(paused); });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        guarded(*systems_[i], "onApplicationPause", [&] { systems_[i]->onApplicationPause(paused); });
}

void World::quit()
{
    // Set before anyone is told, so a call from onApplicationQuit returns at once.
    if (std::exchange(hasQuit_, true))
        return;
    for (const auto& behaviour : createdBehaviours())
        guarded(behaviour, "onApplicationQuit", [&] { behaviour->onApplicationQuit(); });
    for (std::size_t i = 0; i < systems_.size(); ++i)
        guarded(*systems_[i], "onApplicationQuit", [&] { systems_[i]->onApplicationQuit(); });
}

void World::addSystem(std::unique_ptr<System> system)
{
    for (const Phase phase : system->phases_)
        systemsByPhase_[static_cast<int>(phase)].push_back(system.get());
    systems_.push_back(std::move(system));
}

void World::runPhase(Phase phase)
{
    // By index, here and wherever game code runs inside a loop: it may make another system or behaviour.
    const auto& systems = systemsByPhase_[static_cast<int>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i)
        guarded(systems[i], "a step", [&] { systems[i]->run(phase); });
}

void World::startNewBehaviours()
{
    // The size is read anew each time: behaviours queued by an onStart are started in this loop
    // too.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Behaviour* behaviour = awaitingStart_[i].get();
        if (!behaviour || behaviour->started_ || !behaviour->isRunning())
            continue;
        if (behaviour->doomed_ || behaviour->object().isDoomed())
            continue;

        // A behaviour queued twice starts once and enters each step list once.
        behaviour->started_ = true;
        guarded(behaviour, "onStart", [&] { behaviour->onStart(); });
        for (Behaviours* list : {&fixedUpdated_, &updated_, &lateUpdated_})
            list->emplace_back(behaviour);
    }
    awaitingStart_.clear();
}

void World::stepBehaviours(Behaviours& behaviours, void (Behaviour::*step)(), const char* stepName)
{
    startNewBehaviours();

    bool hasGaps = false;
    for (auto& entry : behaviours) {
        Behaviour* behaviour = entry.get();
        if (behaviour && behaviour->isRunning()) {
            guarded(entry, stepName, [&] { (behaviour->*step)(); });
            // The flag takes a behaviour out of this list alone: set during onUpdate, it ends the
            // frame steps but not the late ones.
            if (std::exchange(behaviour->skipsStep_, false))
                entry = nullptr;
        }
        hasGaps = hasGaps || !entry;
    }
    if (hasGaps)
        std::erase(behaviours, nullptr);
}

World::Behaviours World::createdBehaviours() const
{
    Behaviours found;
    scenes_->visit(Search::IncludeHidden, [&](SceneObject& object) {
        for (const auto& behaviour : object.getAll<Behaviour>()) {
            if (behaviour->stage_ == Component::Stage::Created)
                found.push_back(behaviour);
        }
        return true;
    });
    return found;
}

void World::destroyLater(Ref<SceneObject> object, Ref<Component> component, float afterSeconds)
{
    // Due in game time: 2 seconds asked for at 5 mean 7, and the wait stretches when play slows.
    destructions_.push_back({object, component, Time::now() + afterSeconds});
}

void World::destroyDue()
{
    for (std::size_t i = 0; i < destructions_.size(); ++i) {
        // A copy, since finish may queue more and move the list. With no delay those still go in
        // this pass.
        const auto [object, component, dueAt] = destructions_[i];
        if (dueAt > Time::now())
            continue;

        if (object) {
            object->finish();
            object->detach().reset();
        } else if (Component* doomed = component.get()) {
            doomed->finish();
            std::erase_if(doomed->object().components_, [&](const auto& other) { return other.get() == doomed; });
        }
    }
    // Empty Refs mark the entries that are done, and also those whose target went earlier with a
    // parent.
    std::erase_if(destructions_, [](const Destruction& entry) { return !entry.object && !entry.component; });
}

}  // namespace pellion
