/*
 * Moves an agent one step at a time. drive() finds the mesh under the object, plan() turns the way
 * to the destination into a heading and a speed, and drive() then turns the object, changes its
 * speed and slides it along the surface. Position and heading are read back from the object and
 * the route is searched anew at each step. An agent gets steps only while it is in the navigation
 * system's list, which onEnable() and onDisable() keep.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_mesh.h"
#include "engine/navigation/navigation_system.h"
#include "engine/scene/scene_object.h"

namespace pellion {
namespace {

constexpr float stepOnReach = 4;        // metres
constexpr float destinationReach = 60;  // metres off the mesh
constexpr float closeEnough = 0.25f;    // metres
constexpr float cornerCutting = 0.5f;   // metres before a corner at which it aims for the next

}  // namespace

void NavigationAgent::setDestination(Vec3 destination)
{
    destination_ = destination;
    hasArrived_ = false;
}

Vec3 NavigationAgent::velocity() const
{
    return object().forward() * currentSpeed_;
}

void NavigationAgent::setVelocity(Vec3 velocity)
{
    currentSpeed_ = std::max(0.0f, glm::dot(velocity, object().forward()));
}

bool NavigationAgent::warp(Vec3 position)
{
    const auto target = nearestNavigationPlace(position, stepOnReach);
    if (!target)
        return false;
    object().setPosition(target->point.position + worldUp * baseOffset);
    currentSpeed_ = 0;
    return true;
}

bool NavigationAgent::isOnMesh() const
{
    return isRunning() && place();
}

void NavigationAgent::onEnable()
{
    navigationSystem().agents.push_back(this);
}

void NavigationAgent::onDisable()
{
    std::erase(navigationSystem().agents, this);
    destination_.reset();
    currentSpeed_ = 0;
    hasArrived_ = false;
}

std::optional<NavigationPlace> NavigationAgent::place() const
{
    // Takes off the offset that warp() and drive() add, so that the search starts from the ground
    // and not from the object's origin.
    return nearestNavigationPlace(object().position() - worldUp * baseOffset, stepOnReach);
}

void NavigationAgent::drive(float seconds)
{
    const auto here = place();
    if (!here) {
        currentSpeed_ = 0;
        return;
    }

    const float heading = headingOf(object().forward());
    const Course course = plan(*here, heading);
    const float turn = moveTowards(0.0f, deltaAngle(heading, course.heading), turnRate * seconds);
    // Pitch and roll are set to zero, so a tilt given by other code does not outlast the next
    // step.
    object().setEuler({0, heading + turn, 0});

    // A stop course brakes by the same rule, so a halted agent rolls on for a while: from 10 m/s
    // at 20 m/s² it takes half a second.
    currentSpeed_ = moveTowards(currentSpeed_, course.speed, acceleration * seconds);
    // velocity() uses the facing and the speed set just above, so the move must come after both.
    const SurfacePoint reached = here->surface->slide(here->point, velocity() * seconds);
    object().setPosition(reached.position + worldUp * baseOffset);
}

NavigationAgent::Course NavigationAgent::plan(const NavigationPlace& here, float heading)
{
    const Course stop{heading, 0};
    if (!destination_ || isHalted)
        return stop;

    // The near search is much the cheaper, and nearly always finds it.
    auto goal = here.surface->nearest(*destination_, stepOnReach);
    if (!goal)
        goal = here.surface->nearest(*destination_, destinationReach);
    if (!goal)
        return stop;

    const std::vector<Vec3> corners = here.surface->route(here.point, *goal);
    // Starting below zero moves the end of the way forward: a 12 m route with a stopping distance
    // of 2 leaves 10 m to go, and braking is reckoned from that.
    float remaining = -stoppingDistance;
    for (std::size_t i = 1; i < corners.size(); ++i)
        remaining += groundDistance(corners[i - 1], corners[i]);
    hasArrived_ = remaining <= closeEnough;
    if (hasArrived_)
        return stop;

    const Vec3 position = corners.front();
    const auto isAhead = [&](Vec3 corner) { return groundDistance(position, corner) > cornerCutting; };
    // The first corner is the agent's own position, which is never ahead. Leaving the last corner
    // out of the search makes it the fallback when all the others are too near.
    const Vec3 aim = *std::find_if(corners.begin(), corners.end() - 1, isAhead);
    const float wanted = headingOf(aim - position);

    // Any faster than this, its turning circle would not reach the aim, and it would go round and round it.
    const float error = std::min(std::abs(deltaAngle(heading, wanted)), 90.0f) * degreesToRadians;
    // The circle that starts along the heading and passes through the aim has radius distance / (2
    // sin error). An aim 2 m away at 90 degrees gives 1 m, and at 180 degrees a second that allows
    // 3.14 m/s. The error is capped at 90 because the sine falls again beyond it, and the 0.01
    // keeps an aim straight ahead from dividing by zero.
    const float circleRadius = groundDistance(position, aim) / (2 * std::max(std::sin(error), 0.01f));
    const float turningSpeed = circleRadius * turnRate * degreesToRadians;
    const float brakingSpeed = std::sqrt(2 * acceleration * remaining);
    return {wanted, std::min({speed, turningSpeed, brakingSpeed})};
}

}  // namespace pellion
