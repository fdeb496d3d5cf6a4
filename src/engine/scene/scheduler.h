#pragma once

#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pellion {

/// A started routine with the sub-routines that it is inside of.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Routine routine, const Tracked& owner);
    ~RunningRoutine() override;

    /// Runs to the next wait.
    void resume();
    /// A routine that stops itself still runs to its next wait.
    void stop();

    bool isOver() const { return stopped_ || !owner_; }
    bool isDue(Wait::Kind moment) const;
    void postponeRealWait(double seconds);

private:
    bool hasLostItsSelf() const;
    void beginWait(Wait wait);

    std::vector<Routine::Handle> stack_;
    Ref<const Tracked> owner_;
    Wait wait_;
    double dueAt_ = 0;
    std::uint64_t waitingSince_ = 0;  // frame
    bool stopped_ = false;
};

/// Runs the behaviours' routines and delayed calls, each kind in the order in which they were started.
class Scheduler {
public:
    RoutineHandle start(Routine routine, const Tracked& owner);
    void resumeRoutines(Wait::Kind moment);
    void postponeRealWaits(double seconds);

    /// A `period` of 0 calls once.
    void addCall(const Tracked& owner, std::string name, float delay, float period, std::function<void()> action);
    /// An empty name matches every call of the owner.
    void cancelCalls(const Tracked& owner, std::string_view name);
    bool hasCall(const Tracked& owner, std::string_view name) const;
    void runDueCalls();

private:
    struct Call {
        Ref<const Tracked> owner;  // empty once cancelled or done
        std::string name;
        double dueAt;
        float period;
        std::uint64_t addedIn;  // frame
        std::function<void()> action;

        bool matches(const Tracked& otherOwner, std::string_view otherName) const;
    };

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Call>> calls_;
};

}  // namespace pellion
