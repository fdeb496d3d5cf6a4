/*
 * Plays the arena by choosing a target, describing the surroundings as an ArenaOutlook and turning
 * the manoeuvre that chooseManoeuvre returns into held keys. The target is the flag, the goal once
 * the player carries the flag, or a meeting point with a rival who has it. A plan is made on every
 * third frame and its keys are repeated in between.
 */
#include "arena/ai/kesto_ai_manager.h"
#include "arena/arena_tags.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "arena/trails/trail_block.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "playtest/autopilot.h"
#include "playtest/autopilots/arena_course.h"

namespace pellion {
namespace {

constexpr float sight = 55;  // metres
constexpr int framesPerPlan = 3;

/// The first corner of the way round the obstacles.
Vec2 nextCorner(Vec3 from, Vec3 to)
{
    constexpr float reach = 30;
    constexpr float cornerCutting = 6;

    const auto start = nearestNavigationPlace(from, reach);
    const auto end = nearestNavigationPlace(to, reach);
    if (start && end) {
        const std::vector<Vec3> corners = start->surface->route(start->point, end->point);
        // Skips the start and the end of the route. Corners within 6 metres are passed over, so
        // the bike already heads for the next one; if none is left, the target itself is the aim.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            if (glm::distance(corners[i], from) > cornerCutting)
                return onFloor(corners[i]);
        }
    }
    return onFloor(to);
}

/// Just ahead of where the carrier will be by the time the bike can get there.
Vec3 interception(const KestoAiVehicle& carrier, const MotorbikeController& bike)
{
    constexpr float lead = 9;  // metres

    const auto goal = KestoGoalManager::instance->currentGoal;
    const Vec3 start = carrier.object().position();
    const Vec3 end = goal ? goal->position() : start;
    const float speed = glm::length(carrier.navigationAgent->velocity());
    Vec3 point = start;
    // Takes the carrier to ride straight for the goal and stops at the first point that the bike
    // could reach at top speed. At 10 metres a second, the point tried for 2 seconds lies 9 + 20 =
    // 29 metres ahead, but never beyond the goal. Without a goal it stays at the carrier.
    for (float time = 0; time < 20; time += 0.1f) {
        point = moveTowards(start, end, lead + speed * time);
        if (glm::distance(point, bike.object().position()) < bike.topSpeed * time)
            break;
    }
    return point;
}

Mover moverOf(const KestoAiVehicle& rider)
{
    return {onFloor(rider.object().position()), onFloor(rider.navigationAgent->velocity())};
}

void noteDangers(ArenaOutlook& outlook, Vec3 position)
{
    const LayerMask deadly = maskOf(arena_layers::enemyTrail) | maskOf(arena_layers::portal);
    for (const auto& collider : physics::overlapSphere(position, sight, deadly)) {
        const Vec2 place = onFloor(collider->object().position());
        // A trail block is a hazard only while it lasts: one with destroyAfter 8 and age 7.5
        // counts for another 0.6 seconds. Anything else gets 10 seconds, which outlasts the
        // planner's horizon, and cannot be jumped.
        if (const auto block = collider->object().get<TrailCollider>())
            outlook.hazards.push_back({place, 0.3f, block->destroyAfter - block->age() + 0.1f, true});
        else
            outlook.hazards.push_back({place, 2, 10, false});
    }
    for (const auto& rider : KestoAiManager::instance->allSpawnedVehicles) {
        if (rider->currentState != AIState::Dead)
            outlook.rivals.push_back(moverOf(*rider));
    }
}

/// Fetches the flag, carries it to the goal, and cuts off a rival who has it.
class ArenaAutopilot final : public Autopilot {
public:
    void drive(HeldKeys& keys) override
    {
        const auto spawner = PlayerSpawnManager::instance;
        const bool isRiding = spawner && spawner->player && !spawner->player->isDead &&
                              !spawner->player->rb->isKinematic && !KestoGameManager::instance->hasEnded();
        // Adding no keys makes the switch release whatever was down.
        if (!isRiding || Time::scale() < 0.5f)
            return;

        if (Time::frame() % framesPerPlan == 0)
            held_ = plan(*spawner->player);
        keys.insert(held_.begin(), held_.end());
    }

private:
    static HeldKeys plan(const KestoPlayerScript& player)
    {
        const MotorbikeController& bike = *player.motorbikeController;
        const Vec3 position = player.object().position();
        const auto carrier = KestoAiManager::instance->getVehicleWithFlag();
        const auto prize =
            player.isFlagCarrier ? KestoGoalManager::instance->currentGoal : KestoFlagManager::instance->currentFlag;
        if (!carrier && !(prize && prize->isActive()))
            return {};

        ArenaOutlook outlook;
        const Vec3 target = carrier ? interception(*carrier, bike) : prize->position();
        outlook.aim = nextCorner(position, target);
        // A carrier among the spawned vehicles is also noted as a rival below, so crossing ahead
        // of it earns a reward while touching it still counts as death.
        if (carrier)
            outlook.prey = moverOf(*carrier);
        noteDangers(outlook, position);

        const Vec2 toAim = outlook.aim - onFloor(position);
        const bool isLinedUp = glm::dot(glm::normalize(toAim), onFloor(player.object().forward())) > 0.95f;
        // Set before the manoeuvre is chosen, because the planner's model rides with the boost. A
        // dot product above 0.95 means within about 18 degrees of the aim.
        outlook.useNitro = carrier && bike.nitro > 0 && isLinedUp && glm::length(toAim) > 35;

        const Manoeuvre manoeuvre = chooseManoeuvre(bike, outlook);
        HeldKeys keys{"Up"};
        if (manoeuvre.steer != 0)
            keys.insert(manoeuvre.steer < 0 ? "Left" : "Right");
        // The brake wins over nitro here as it does in the planner's model, so the bike is driven
        // as it was imagined.
        if (manoeuvre.brake)
            keys.insert("Down");
        else if (outlook.useNitro)
            keys.insert("N");
        if (manoeuvre.jump)
            keys.insert("Space");
        return keys;
    }

    HeldKeys held_;
};

// Its constructor registers the autopilot before main runs, so nothing else has to name the class.
const AutopilotEntry<ArenaAutopilot> entry;

}  // namespace
}  // namespace pellion
