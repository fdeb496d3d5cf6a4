/*
 * Advances coroutines and delayed calls within a frame. A RunningRoutine keeps a stack of
 * coroutine frames and runs the innermost until it waits, noting when that wait is due. The
 * Scheduler resumes those due at a given moment. Lists are cleaned up only after a pass, so that
 * code run from them can start or stop others.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/fault.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace pellion {
namespace {

/// Durations are floats, so 0.1 s is a hair more than six frames; it must not take seven.
bool hasCome(double moment, double now)
{
    return now >= moment - 1e-6;
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, const Tracked& owner) : stack_{routine.release()}, owner_(owner) {}

RunningRoutine::~RunningRoutine()
{
    // Innermost first: a sub-routine may refer to locals of the one that started it.
    for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame)
        frame->destroy();
}

void RunningRoutine::resume()
{
    if (hasLostItsSelf())
        stop();

    while (!stopped_) {
        const Routine::Handle current = stack_.back();
        current.resume();
        auto& promise = current.promise();

        if (promise.subRoutine) {
            stack_.push_back(std::exchange(promise.subRoutine, nullptr));
        } else if (!current.done()) {
            beginWait(promise.wait);
            return;
        } else if (promise.error) {
            // An error ends the whole stack, so the routines outside it do not go on as if the
            // sub-routine had succeeded.
            guarded(promise.self ? promise.self : owner_, "a routine", [&] { std::rethrow_exception(promise.error); });
            stop();
        } else if (stack_.size() == 1) {
            stop();
        } else {
            // Popped as well, so that the destructor does not destroy it twice. The routine
            // outside it then goes on in the same frame.
            current.destroy();
            stack_.pop_back();
        }
    }
}

void RunningRoutine::stop()
{
    // The coroutine frames stay until the destructor, since this may be called from within one.
    stopped_ = true;
    expireRefs();
}

bool RunningRoutine::isDue(Wait::Kind moment) const
{
    if (moment != wait_.kind || isOver())
        return false;
    if (moment != Wait::Kind::Frame)
        return true;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even for 0 seconds.
    return Time::frame() > waitingSince_ && hasCome(dueAt_, wait_.realTime ? Time::realNow() : Time::now());
}

void RunningRoutine::postponeRealWait(double seconds)
{
    if (wait_.realTime)
        dueAt_ += seconds;
}

bool RunningRoutine::hasLostItsSelf() const
{
    return std::any_of(stack_.begin(), stack_.end(),
                       [](Routine::Handle frame) { return frame.promise().hasSelf && !frame.promise().self; });
}

void RunningRoutine::beginWait(Wait wait)
{
    wait_ = wait;
    waitingSince_ = Time::frame();
    dueAt_ = (wait.realTime ? Time::realNow() : Time::now()) + wait.seconds;
}

RoutineHandle Scheduler::start(Routine routine, const Tracked& owner)
{
    routines_.push_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    return *routines_.back();
}

void Scheduler::resumeRoutines(Wait::Kind moment)
{
    // Routines started during this pass are left for a later one. Indices survive growth of the
    // list where iterators would not.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i]->isDue(moment))
            routines_[i]->resume();
    }
    if (moment == Wait::Kind::EndOfFrame)
        std::erase_if(routines_, [](const auto& routine) { return routine->isOver(); });
}

void Scheduler::postponeRealWaits(double seconds)
{
    for (const auto& routine : routines_)
        routine->postponeRealWait(seconds);
}

bool Scheduler::Call::matches(const Tracked& otherOwner, std::string_view otherName) const
{
    return owner.get() == &otherOwner && (otherName.empty() || name == otherName);
}

void Scheduler::addCall(const Tracked& owner, std::string name, float delay, float period, std::function<void()> action)
{
    calls_.push_back(std::make_unique<Call>(
        Call{owner, std::move(name), Time::now() + delay, period, Time::frame(), std::move(action)}));
}

void Scheduler::cancelCalls(const Tracked& owner, std::string_view name)
{
    for (const auto& call : calls_) {
        // Only emptied: an action may cancel calls while runDueCalls is still walking the list.
        if (call->matches(owner, name))
            call->owner = nullptr;
    }
}

bool Scheduler::hasCall(const Tracked& owner, std::string_view name) const
{
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) { return call->matches(owner, name); });
}

void Scheduler::runDueCalls()
{
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& call = *calls_[i];
        if (!call.owner || call.addedIn == Time::frame() || !hasCome(call.dueAt, Time::now()))
            continue;

        const auto owner = call.owner;
        // Set before the action runs, so that it can cancel its own repetition. With a period of
        // 0.25, a call due at 1 but run at 2 is next due at 2, not 1.25: missed turns are not made
        // up.
        if (call.period > 0)
            call.dueAt = std::max(call.dueAt + call.period, Time::now());
        else
            call.owner = nullptr;
        guarded(owner, call.name.c_str(), call.action);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

}  // namespace pellion
