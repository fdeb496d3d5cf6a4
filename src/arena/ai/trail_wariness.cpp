/*
 * Looks ahead each frame for trail blocks and lowers the agent's speed to one from which it can
 * still stop a gap short of the nearest, using v² = 2 · braking · distance. It never raises the
 * speed.
 */
#include "arena/ai/trail_wariness.h"

#include "arena/arena_tags.h"
#include "arena/trails/trail_block.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"

namespace pellion {

void TrailWariness::onCreate()
{
    agent_ = object().get<NavigationAgent>();
}

void TrailWariness::onUpdate()
{
    const float speed = glm::length(agent_->velocity());
    if (speed == 0)
        return;

    // At 20 m/s this is 3.2 + 400 / 50 = 11.2 m. A block at 7.2 m leaves 4 m for braking, so the
    // safe speed is √200, about 14.1 m/s. With no block in sight, `freeWay` returns `reach` and
    // the safe speed equals the present one.
    const float reach = gap + speed * speed / (2 * braking);
    const float safeSpeed = std::sqrt(2 * braking * std::max(freeWay(reach) - gap, 0.0f));
    if (safeSpeed < speed)
        agent_->setVelocity(object().forward() * moveTowards(speed, safeSpeed, 3 * braking * Time::delta()));
}

/// Metres to the nearest block that it sees, or `reach`.
float TrailWariness::freeWay(float reach) const
{
    static const LayerMask trails = maskOf(arena_layers::player) | maskOf(arena_layers::enemyTrail);

    const Vec3 position = object().position();
    const Vec3 forward = object().forward();
    float nearest = reach;
    for (const auto& collider :
         physics::overlapBox(position + forward * reach / 2.0f, {laneWidth, 1, reach}, object().rotation(), trails)) {
        const SceneObject& block = collider->object();
        const auto owner = block.get<SmallTrailBlock>();
        // The player's layer holds the bike as well, which is passed over for having no
        // `SmallTrailBlock`. Riders' blocks count from the start, the player's only once they are
        // older than the reaction time.
        if (owner && (owner->kestoAiVehicle || block.get<TrailCollider>()->age() > reactionTime))
            nearest = std::min(nearest, glm::dot(block.position() - position, forward));
    }
    return nearest;
}

}  // namespace pellion
