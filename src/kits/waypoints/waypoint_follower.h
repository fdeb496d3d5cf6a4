#pragma once

#include "engine/scene/behaviour.h"
#include "kits/waypoints/waypoint_path.h"

namespace pellion {

class NavigationAgent;

/// Sends the navigation agent of its object round and round a path.
class WaypointFollower final : public Behaviour {
public:
    Ref<WaypointPath> path;
    int startIndex = 0;            // the waypoint that a ride begins with
    bool rideToPathFirst = false;  // if not, a ride begins with a jump to that waypoint
    float lookAhead = 0.5f;        // seconds before reaching a waypoint at which it heads for the next

    /// Starts a ride.
    void setPath(Ref<WaypointPath> newPath);
    /// Ends the ride and takes the agent's destination away.
    void stop();

    bool isRiding() const { return isRiding_; }
    int targetIndex() const { return targetIndex_; }

private:
    void onUpdate() override;
    void headFor(int index);

    Ref<NavigationAgent> agent_;
    int targetIndex_ = 0;
    bool isRiding_ = false;
};

}  // namespace pellion
