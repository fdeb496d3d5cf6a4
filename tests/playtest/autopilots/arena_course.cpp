#include "playtest/autopilots/arena_course.h"

#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/rigid_body.h"
#include "kits/arena_bike/motorbike_controller.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

namespace pellion {
namespace {

constexpr float horizon = 1.4f;  // seconds
constexpr float tick = 0.05f;
constexpr float prizeReach = 3.4f;   // metres
constexpr float clearance = 1.6f;    // metres kept from a hazard
constexpr float clearHeight = 2.2f;  // of the bike's middle, to pass over a trail

// Costs, in metres of lost way.
constexpr float deathCost = 400;
constexpr float edgeCost = 60;  // for each tick off the mesh
constexpr float jumpCost = 8;
constexpr float cutOffReward = 60;

float headingOf(Vec2 direction)
{
    return std::atan2(direction.x, direction.y) * radiansToDegrees;
}

Vec2 directionOf(float heading)
{
    return {std::sin(heading * degreesToRadians), std::cos(heading * degreesToRadians)};
}

/// Whether `point` lies within `width` of where the mover is between the two times.
bool isOnTrack(Vec2 point, const Mover& mover, float from, float to, float width)
{
    const float speedSquared = std::max(glm::dot(mover.velocity, mover.velocity), 0.01f);
    const float when = clamp(glm::dot(point - mover.position, mover.velocity) / speedSquared, from, to);
    return glm::distance(point, mover.position + mover.velocity * when) < width;
}

/// The bike in the imagination.
class Ghost {
public:
    Vec2 position;
    float heading;
    float height;

    Ghost(const MotorbikeController& bike, bool jump)
        : position(onFloor(bike.object().position())), heading(bike.object().euler().y),
          height(bike.object().position().y), bike_(bike), speed_(bike.speed()), steering_(bike.steering())
    {
        const Vec3 velocity = bike.object().get<RigidBody>()->velocity;
        travel_ = speed_ > 2 ? headingOf(onFloor(velocity)) : heading;
        climb_ = jump ? bike.jumpSpeed : velocity.y;
    }

    int steerToward(Vec2 aim) const
    {
        constexpr float deadZone = 3;  // degrees
        constexpr float swing = 7;     // degrees that it goes on turning after full lock is let go
        const float error = deltaAngle(heading + steering_ * swing, headingOf(aim - position));
        return (error > deadZone) - (error < -deadZone);
    }

    void advance(int steer, bool brake, bool boost)
    {
        height = std::max(height + (climb_ - bike_.gravity * tick / 2) * tick, bike_.rideHeight);
        climb_ -= bike_.gravity * tick;

        float rate = bike_.turnRate * (brake ? bike_.brakeTurnGain : 1);
        if (height > bike_.rideHeight)
            rate = bike_.turnRate * bike_.airSteering;
        steering_ = moveTowards(steering_, static_cast<float>(steer), bike_.steerResponse * tick);
        heading += steering_ * rate * tick;
        travel_ = lerpAngle(travel_, heading, bike_.grip * tick);

        const float wanted = bike_.topSpeed * (brake ? 0.5f : boost ? bike_.boostGain : 1);
        speed_ = moveTowards(speed_, wanted, (brake && speed_ > wanted ? bike_.braking : bike_.acceleration) * tick);
        position += directionOf(travel_) * speed_ * tick;
    }

private:
    const MotorbikeController& bike_;
    float speed_;
    float steering_;
    float travel_;
    float climb_;
};

/// The hazards by the square cells that their reach overlaps, so that a ghost looks only at those in its own cell.
/// A trail leaves hundreds, and each manoeuvre asks at every tick.
class HazardMap {
public:
    explicit HazardMap(const std::vector<Hazard>& hazards) : hazards_(hazards)
    {
        for (std::size_t index = 0; index < hazards.size(); ++index) {
            const Vec2 reach(hazards[index].radius + clearance);
            const glm::ivec2 low = cellOf(hazards[index].position - reach);
            const glm::ivec2 high = cellOf(hazards[index].position + reach);
            for (int x = low.x; x <= high.x; ++x) {
                for (int y = low.y; y <= high.y; ++y)
                    cells_[key({x, y})].push_back(index);
            }
        }
    }

    template <typename Test>
    bool anyNear(Vec2 place, Test&& test) const
    {
        const auto found = cells_.find(key(cellOf(place)));
        return found != cells_.end() &&
               std::ranges::any_of(found->second, [&](std::size_t index) { return test(hazards_[index]); });
    }

private:
    static constexpr float cellSize = 4;  // metres

    static glm::ivec2 cellOf(Vec2 place) { return glm::ivec2(glm::floor(place / cellSize)); }
    static std::int64_t key(glm::ivec2 cell) { return std::int64_t(cell.x) << 32 ^ std::uint32_t(cell.y); }

    const std::vector<Hazard>& hazards_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

/// What one plan knows of the arena: manoeuvres that begin alike pass the same places, so each is asked once.
class Surroundings {
public:
    Surroundings(const ArenaOutlook& outlook) : outlook(outlook), hazards_(outlook.hazards) {}

    bool isKilled(const Ghost& ghost, float time) const
    {
        const bool isLow = ghost.height < clearHeight;
        const auto touches = [&](const Hazard& hazard) {
            return time < hazard.lifeLeft && (isLow || !hazard.canBeJumped) &&
                   glm::distance(ghost.position, hazard.position) < hazard.radius + clearance;
        };
        const auto crosses = [&](const Mover& rival) {
            return isLow && isOnTrack(ghost.position, rival, -0.3f, time + 0.05f, 1 + clearance);
        };
        return hazards_.anyNear(ghost.position, touches) || std::ranges::any_of(outlook.rivals, crosses);
    }

    bool isOffMesh(Vec2 place)
    {
        const auto bits = [](float number) { return std::uint64_t(std::bit_cast<std::uint32_t>(number)); };
        const auto [known, isNew] = offMesh_.try_emplace(bits(place.x) << 32 | bits(place.y));
        if (isNew) {
            const auto nearest = nearestNavigationPlace({place.x, 0, place.y}, 1);
            known->second = !nearest || glm::distance(onFloor(nearest->point.position), place) > 1;
        }
        return known->second;
    }

    const ArenaOutlook& outlook;

private:
    HazardMap hazards_;
    std::unordered_map<std::uint64_t, bool> offMesh_;
};

/// A manoeuvre ridden out in the imagination, before the floor is asked where it went.
struct Course {
    struct Tick {
        Vec2 position;
        float deathPenalty;  // nothing if the ghost lives
        float edgePenalty;   // if it is off the mesh
    };

    float start = 0;
    std::vector<Tick> ticks;
    float wayLeft = 0;
    bool hasCutOff = false;

    /// Adds the penalties tick by tick. Rounding never makes a sum smaller for one more penalty, so the cost with some
    /// ticks taken to be on the mesh is never above the cost once they are known.
    float cost(const std::vector<bool>& offMesh) const
    {
        float cost = start;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            cost += ticks[i].deathPenalty;
            if (offMesh[i])
                cost += ticks[i].edgePenalty;
        }
        return cost + wayLeft - (hasCutOff ? cutOffReward : 0);
    }
};

Course rideOut(const Manoeuvre& manoeuvre, const MotorbikeController& bike, const Surroundings& surroundings)
{
    const ArenaOutlook& outlook = surroundings.outlook;
    Ghost ghost(bike, manoeuvre.jump);
    Course course{.start = manoeuvre.jump ? jumpCost : 0};
    bool hasArrived = false;
    for (float time = tick; time <= horizon; time += tick) {
        const int pursuit = hasArrived ? 0 : ghost.steerToward(outlook.aim);
        ghost.advance(time <= manoeuvre.duration ? manoeuvre.steer : pursuit, manoeuvre.brake, outlook.useNitro);

        // Sooner is worse, since there is less time to think again.
        const float timeLeft = horizon + tick - time;
        const bool isKilled = surroundings.isKilled(ghost, time);
        course.ticks.push_back(
            {ghost.position, isKilled ? deathCost * timeLeft / horizon : 0, edgeCost * timeLeft / horizon});
        if (outlook.prey && ghost.height < 1)
            course.hasCutOff |= isOnTrack(ghost.position, *outlook.prey, time + 0.3f, time + 0.75f, 0.7f);

        if (!hasArrived) {
            const Vec2 toAim = outlook.aim - ghost.position;
            hasArrived = glm::length(toAim) < prizeReach;
            // Only the last reckoning counts: on arrival, or at the tick where the loop ends.
            const bool isLast = !(time + tick <= horizon);
            if (hasArrived) {
                course.wayLeft = (time - horizon) * bike.topSpeed;
            } else if (isLast) {
                const float turnLeft = std::abs(deltaAngle(ghost.heading, headingOf(toAim))) / bike.turnRate;
                course.wayLeft = turnLeft * bike.topSpeed + glm::length(toAim);
            }
        }
    }
    return course;
}

/// The manoeuvre's cost, or nothing once it is sure to cost at least `toBeat`. Asking the floor is most of the
/// planning, and each tick off the mesh only adds to the cost, so it stops asking as soon as the manoeuvre has lost.
std::optional<float> costOf(const Manoeuvre& manoeuvre, const MotorbikeController& bike, Surroundings& surroundings,
                            float toBeat)
{
    const Course course = rideOut(manoeuvre, bike, surroundings);
    std::vector<bool> offMesh(course.ticks.size(), false);
    if (course.cost(offMesh) >= toBeat)
        return std::nullopt;
    for (std::size_t i = 0; i < course.ticks.size(); ++i) {
        offMesh[i] = surroundings.isOffMesh(course.ticks[i].position);
        if (offMesh[i] && course.cost(offMesh) >= toBeat)
            return std::nullopt;
    }
    return course.cost(offMesh);
}

}  // namespace

Manoeuvre chooseManoeuvre(const MotorbikeController& bike, const ArenaOutlook& outlook)
{
    const int pursuit = Ghost(bike, false).steerToward(outlook.aim);
    std::vector<Manoeuvre> choices;
    for (const bool brake : {false, true}) {
        choices.push_back({pursuit, 0, brake});
        for (const int steer : {-1, 0, 1}) {
            for (const float duration : {0.2f, 0.45f, 0.8f, horizon})
                choices.push_back({steer, duration, brake});
        }
    }
    if (bike.canJump()) {
        for (const int steer : {-1, 0, 1})
            choices.push_back({.steer = steer, .duration = 0.8f, .jump = true});
    }

    Surroundings surroundings(outlook);
    Manoeuvre best;
    float lowest = std::numeric_limits<float>::max();
    for (const Manoeuvre& choice : choices) {
        if (const auto cost = costOf(choice, bike, surroundings, lowest); cost && *cost < lowest) {
            lowest = *cost;
            best = choice;
        }
    }
    return best;
}

}  // namespace pellion
