#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace pellion {

/// The keys that are to be down in the coming frame. Leaving one out lets it go.
using HeldKeys = std::set<std::string>;

/// Plays one kind of play to win. It may read anything, and acts only through the player's keys.
class Autopilot {
public:
    virtual ~Autopilot() = default;

    /// Called before every frame while the autopilot is on; holds nothing when its kind of play is not running.
    virtual void drive(HeldKeys& keys) = 0;

    static std::vector<std::unique_ptr<Autopilot>>& all();
};

/// Define one at namespace scope: `const AutopilotEntry<RideAutopilot> entry;`
template <class T>
struct AutopilotEntry {
    AutopilotEntry() { Autopilot::all().push_back(std::make_unique<T>()); }
};

/// Turns what the autopilots want into key events.
class AutopilotSwitch {
public:
    bool isOn = false;

    void drive();

private:
    HeldKeys held_;
};

}  // namespace pellion
