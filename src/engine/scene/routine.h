#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <exception>

#include <utility>

namespace pellion {

/// What a routine waits for with `co_await`. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool realTime = false;
};

/// Scaled time. Even 0 waits until the next frame.
inline Wait seconds(float duration)
{
    return {.seconds = duration};
}

inline Wait realSeconds(float duration)
{
    return {.seconds = duration, .realTime = true};
}

inline Wait nextFrame()
{
    return {};
}

inline Wait endOfFrame()
{
    return {.kind = Wait::Kind::EndOfFrame};
}

/// A timed sequence, written as a coroutine. It does nothing until `Behaviour::start` or another routine's
/// `co_await` takes it. To wait for a condition, write `while (!condition) co_await nextFrame();`.
///
/// Write routines as member or free functions that take their arguments by value, never as lambdas: a lambda's
/// captures are gone after the first wait. A member routine ends with its `this`, wherever it was started.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;

        template <class Self, class... Args>
        promise_type(Self& self, Args&...) requires std::is_base_of_v<Tracked, std::remove_reference_t<Self>>
            : self(self), hasSelf(true)
        {
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine&& routine)
        {
            subRoutine = routine.release();
            return {};
        }

        Ref<const Tracked> self;
        bool hasSelf = false;
        Wait wait;
        Handle subRoutine;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(other.release()) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine()
    {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, nullptr); }

    Handle handle_;
};

class RunningRoutine;

/// A started routine, for `Behaviour::stop`. Reads as empty once that has ended or was stopped.
using RoutineHandle = Ref<RunningRoutine>;

}  // namespace pellion
