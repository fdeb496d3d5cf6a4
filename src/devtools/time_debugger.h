#pragma once

#include "engine/scene/behaviour.h"

#include <chrono>
#include <optional>

namespace pellion {

/// A wall-clock stopwatch for load times. It survives scene changes and is never reset, so measurements add up.
class TimeDebugger final : public Behaviour {
public:
    /// The first one created.
    static inline Ref<TimeDebugger> instance;

    /// Changes nothing while it runs.
    void StartTimeCalculation();
    void StopTimeCalculation();
    void ShowElapsedTime() const;

    /// What a second hand would show: whole seconds, 0 to 59.
    float GetTimeInSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    void onCreate() override;
    Clock::duration elapsed() const;

    Clock::duration measured_{};
    std::optional<Clock::time_point> runningSince_;
};

}  // namespace pellion
