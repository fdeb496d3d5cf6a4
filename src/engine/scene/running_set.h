#pragma once

#include "engine/base/fault.h"
#include "engine/scene/world.h"

namespace pellion {

/// Calls `advance()` of every running `T` at one phase of the frame. A component joins once, in `onCreate`.
template <class T, Phase phase>
class RunningSet final : public System {
public:
    RunningSet() : System({phase}) {}

    static void join(T& component) { world().system<RunningSet>().members_.emplace_back(component); }

private:
    void run(Phase) override
    {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (T* member = members_[i].get(); member && member->isRunning())
                guarded(member, "a step", [member] { member->advance(); });
        }
        std::erase(members_, nullptr);
    }

    std::vector<Ref<T>> members_;
};

}  // namespace pellion
