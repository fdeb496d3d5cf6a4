/*
 * Drives a navigation agent along a closed loop of waypoints. setPath starts the ride, and each
 * update then either moves on to the next waypoint or renews a destination that the agent has
 * lost.
 */
#include "kits/waypoints/waypoint_follower.h"

#include "engine/navigation/navigation_agent.h"

namespace pellion {

void WaypointFollower::setPath(Ref<WaypointPath> newPath)
{
    path = newPath;
    agent_ = object().get<NavigationAgent>();
    if (!rideToPathFirst)
        agent_->warp(path->waypoints.at(startIndex)->position());
    agent_->isHalted = false;
    headFor(startIndex);
    isRiding_ = true;
}

void WaypointFollower::stop()
{
    if (isRiding_ && agent_)
        agent_->clearDestination();
    isRiding_ = false;
}

void WaypointFollower::onUpdate()
{
    // A ride begins only in setPath, which also fetches the agent, so isRiding_ is tested before
    // agent_ is used.
    if (!isRiding_ || !path || !agent_->isRunning())
        return;

    // Moving on before the agent has to brake keeps the ride flowing.
    const float reach = agent_->stoppingDistance + agent_->speed * lookAhead;
    const float distance = glm::distance(object().position(), path->waypoints.at(targetIndex_)->position());
    // A stopping distance of 1, a speed of 10 and a look-ahead of 0.5 give a reach of 6. After
    // index 3 of 4 comes 0.
    if (distance <= reach || agent_->hasArrived())
        headFor((targetIndex_ + 1) % static_cast<int>(path->waypoints.size()));
    else if (!agent_->destination())
        headFor(targetIndex_);
}

void WaypointFollower::headFor(int index)
{
    agent_->setDestination(path->waypoints.at(index)->position());
    targetIndex_ = index;
}

}  // namespace pellion
