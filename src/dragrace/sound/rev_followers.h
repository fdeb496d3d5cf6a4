#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// On the start line, lets the race's revving sound rise and fall with the needle. It ends that sound at the launch,
/// where the bike's own engine takes over.
class RevvingFollowsNeedle final : public Behaviour {
public:
    float redLinePitch = 3.4f;

private:
    void onUpdate() override;
};

/// Beside a `CarControllerForAudio`, whose gears are evenly spaced: stretches its scale of speed over the race's own
/// gears, so that the note climbs in each of them and falls at each change.
class RevsFollowGears final : public Behaviour {
private:
    void onUpdate() override;
};

}  // namespace pellion
