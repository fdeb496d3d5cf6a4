/*
 * Steers the bike during a ride by turning the current traffic into held keys. Each call of
 * `drive` builds a fresh `Survey` from the live scene, passes its road to `planLine`, and picks
 * throttle or brake and a steering key from the answer. Distances along the road are relative to
 * the bike, while x stays in world coordinates. The missions still unfinished decide the preferred
 * side and part of the prizes, so the same traffic can give different lines.
 */
#include "core/global_game_manager.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "kits/pool/object_pool.h"
#include "playtest/autopilot.h"
#include "playtest/autopilots/line_planner.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"
#include "riding/ride_layers.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"
#include "riding/traffic/mv_traffic_car.h"

namespace pellion {
namespace {

using enum MissionObjectiveType;

constexpr float settlingTime = 0.1f;       // seconds of sideways drift after the steering is let go
constexpr float steeringDeadZone = 0.14f;  // metres
constexpr Span nearMissGap{0.65f, 1.25f};  // metres from the bike's middle to a car's side
// The strip within half a metre of x = 0 belongs to neither side.
constexpr Span ownSide{0.5f, 6};
constexpr Span oncomingSide{-6, -0.5f};

/// Whether the level still waits for a mission of one of these kinds.
bool wants(std::initializer_list<MissionObjectiveType> objectives)
{
    // Endless rides ask for nothing here, so a two-way road then keeps the bike on its own side.
    if (globalProgress().selectedGameMode == SelectedMainModeType::ENDLESS)
        return false;
    return std::ranges::any_of(game().levelDetails->totalMissions, [&](const MissionToComplete& mission) {
        return mission.currentProgress < mission.missionProgressToComplete &&
               std::ranges::count(objectives, mission.missionObjectiveType) > 0;
    });
}

/// Reads the road as the planner needs it, with prizes for whatever the missions still ask.
class Survey {
public:
    RoadAhead road;

    explicit Survey(const PellionGameManager& manager) : here_(manager.player->object().position())
    {
        const Vec3 velocity = manager.player->rigid->velocity;
        // At 5 m/s sideways the bike counts as already 0.5 m further over, so steering ends early
        // enough to coast onto the aim.
        road.x = here_.x + velocity.x * settlingTime;
        road.speed = velocity.z;
        if (isTwoWay_)
            road.preferred = wants({WRONGWAY, ONCOMINGNEARMISS}) ? oncomingSide : ownSide;

        for (const auto& thing : manager.gameplayUI.spawnPool->object().children()) {
            if (!thing->isActive())
                continue;
            if (const auto car = thing->get<MV_TrafficCar>())
                noteCar(*car);
            else if (const auto pickup = thing->get<RoadPickup>())
                notePickup(*pickup);
            else if (thing->layer() == layerNamed(ride_layers::blockers))
                noteBlocker(thing->get<Collider>()->bounds());
        }
    }

private:
    Obstacle standing(const Bounds& box) const
    {
        return {.across = {box.min.x, box.max.x}, .along = {box.min.z - here_.z, box.max.z - here_.z}};
    }

    void noteBlocker(const Bounds& box)
    {
        constexpr float pileUp = 25;  // metres in which cars may stop dead
        road.obstacles.push_back(standing(box));
        // Only the near edge moves: a blocker 60 to 62 m ahead is planned for as if it filled 35
        // to 62 m.
        road.obstacles.back().along.least -= pileUp;
    }

    void noteCar(const MV_TrafficCar& car)
    {
        const Vec3 velocity = car.rigid->velocity;
        // At 20 m/s the doubt is 5, giving a band of 15 to 25 m/s. The absolute value keeps the
        // band the right way round for oncoming cars.
        const float doubt = 2 + 0.15f * std::abs(velocity.z);
        Obstacle obstacle = standing(car.bodyCollider->bounds());
        obstacle.speed = {velocity.z - doubt, velocity.z + doubt};
        obstacle.drift = velocity.x;
        obstacle.driftLimit = std::abs(velocity.x) * 0.7f;
        // On a one-way road a lane change is predicted from the car's state instead of its present
        // sideways velocity: at 17 m/s it drifts 2 m/s, for up to 4.2 m.
        if (car.changingLines != ChangingLines::Straight && !isTwoWay_ && !car.immobilized) {
            obstacle.drift = (car.changingLines == ChangingLines::Left ? -0.1f : 0.1f) * (velocity.z + 3);
            obstacle.driftLimit = 4.2f;
        }
        road.obstacles.push_back(obstacle);

        const bool isOncoming = car.object().forward().z < 0;
        // The last argument caps x. Prizes beside oncoming cars end at -0.5, and those beside
        // other cars at 7, a metre past the own side.
        if (isOncoming ? wants({ONCOMINGNEARMISS}) : wants({NEARMISS, COMBO, SCORE}))
            wantAlongside(obstacle, velocity.z, nearMissGap, isOncoming ? oncomingSide.most : ownSide.most + 1);
        // An arrow earns prizes whatever the missions ask, in addition to those for a near miss.
        if (car.carProminentScript->isArrowActive)
            wantAlongside(obstacle, velocity.z, {0, 2}, ownSide.most);
    }

    void wantAlongside(const Obstacle& car, float speed, Span gap, float rightmost)
    {
        // With a near-miss gap, a car from x = 1 to 3 gives the strips -0.25 to 0.35 and 3.65 to
        // 4.25.
        const Span left{car.across.least - gap.most, car.across.least - gap.least};
        const Span right{car.across.most + gap.least, car.across.most + gap.most};
        for (const Span side : {left, right}) {
            const float middle = (car.along.least + car.along.most) / 2;
            road.prizes.push_back({{side.least, std::min(side.most, rightmost)}, middle, speed, 6});
        }
    }

    void notePickup(const RoadPickup& pickup)
    {
        const Vec3 position = pickup.object().position();
        const float worth = pickup.type == PickupToCollect::BADGE ? 25 : 2;
        road.prizes.push_back({{position.x - 0.8f, position.x + 0.8f}, position.z - here_.z, 0, worth});
    }

    Vec3 here_;
    // Initialised before the constructor's body, which already needs it.
    bool isTwoWay_ = game().IsTwoWayMode();
};

/// Rides flat out along the best line through the traffic, and brakes only when that is the safer way.
class RideAutopilot final : public Autopilot {
public:
    void drive(HeldKeys& keys) override
    {
        const auto manager = PellionGameManager::instance;
        if (!manager || !manager->player || !manager->player->gameStarted() || manager->hasRideEnded() ||
            Time::scale() == 0)
            return;

        const RoadAhead road = Survey(*manager).road;
        const VehicleController& bike = *manager->playerCar;
        const float topSpeed = bike.maximumSpeed / 3.6f;
        // Assumes that the pull fades with speed: all of it at a standstill, 67.5% at half the top
        // speed, 35% at the top.
        Line line = planLine(road, topSpeed, bike.acceleration * lerp(1.0f, 0.35f, road.speed / topSpeed));

        bool brakes = false;
        if (line.danger > 0) {
            // Braking is planned only when the fast line is in danger, and must be strictly less
            // dangerous to win; a tie keeps the throttle.
            const Line slower = planLine(road, bike.minimumSpeed / 3.6f, bike.brakeStrength);
            brakes = slower.danger < line.danger;
            if (brakes)
                line = slower;
        }

        keys.insert(brakes ? "Down" : "Up");
        if (!brakes && wants({WHEELIE, WHEELIEOVERTAKE}))
            keys.insert("Space");
        // Compared with the settling point, not the present position: from 1.0, an aim of 1.1
        // holds no key and 1.2 holds Right.
        if (std::abs(line.aim - road.x) > steeringDeadZone)
            keys.insert(line.aim < road.x ? "Left" : "Right");
    }
};

const AutopilotEntry<RideAutopilot> entry;

}  // namespace
}  // namespace pellion
