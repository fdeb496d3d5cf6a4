#pragma once

#include "engine/base/fault.h"
#include "engine/base/ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace pellion {

/// Names one listener of one event, for `Event::remove`.
enum class ListenerId : std::uint64_t { None };

/// A list of listeners, called in the order in which they joined. Each lives no longer than its owner.
/// One that joins while the event is raised waits for the next time; one that leaves is not called any more.
template <class... Args>
class Event {
public:
    /// `listener` takes the event's arguments, or none.
    template <class Callable>
    ListenerId add(const Tracked& owner, Callable listener)
    {
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            return join(owner, std::move(listener));
        else
            return join(owner, [listener = std::move(listener)](Args...) mutable { listener(); });
    }

    void remove(ListenerId id)
    {
        for (const auto& listener : listeners_) {
            if (listener->id == id)
                listener->owner = nullptr;
        }
    }

    /// Removes the listener that `owner` added last.
    void remove(const Tracked& owner)
    {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if ((*it)->owner.get() == &owner) {
                (*it)->owner = nullptr;
                return;
            }
        }
    }

    void clear()
    {
        for (const auto& listener : listeners_)
            listener->owner = nullptr;
        listeners_.clear();
    }

    bool hasListeners() const
    {
        for (const auto& listener : listeners_) {
            if (listener->owner)
                return true;
        }
        return false;
    }

    void raise(Args... args) const
    {
        // A listener may change the list, or destroy the event itself.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->owner)
                guarded(listener->owner, "a listener", [&] { listener->call(args...); });
        }
    }

private:
    struct Listener {
        ListenerId id;
        Ref<const Tracked> owner;
        std::function<void(Args...)> call;
    };

    ListenerId join(const Tracked& owner, std::function<void(Args...)> call)
    {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
        const auto id = static_cast<ListenerId>(++joined_);
        listeners_.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(call)}));
        return id;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint64_t joined_ = 0;
};

}  // namespace pellion
