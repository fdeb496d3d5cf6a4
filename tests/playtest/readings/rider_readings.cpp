// The bikes of an arena match.
#include "arena/ai/kesto_ai_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/player/kesto_player_script.h"
#include "engine/navigation/navigation_agent.h"
#include "kits/arena_bike/chase_camera.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

// Reports the player's bike and view, then sums up the rivals in one pass over the spawned
// vehicles: how many move, and how near the closest moving one ahead is. The reading is empty
// until the player has been spawned. The value here is the distance shown when no rival qualifies.
constexpr float nowhere = 9999;  // metres

void readRiders(Fields& field)
{
    const auto spawner = PlayerSpawnManager::instance;
    if (!spawner || !spawner->player)
        return;

    const SceneObject& bike = spawner->player->object();
    float nearestAhead = nowhere;
    int moving = 0;
    for (const auto& rider : KestoAiManager::instance->allSpawnedVehicles) {
        // A rival slower than this counts as standing, and is left out of the distance too.
        if (glm::length(rider->navigationAgent->velocity()) < 1)
            continue;
        ++moving;
        const Vec3 offset = rider->object().position() - bike.position();
        // Ahead means within 40 degrees of the bike's forward direction. A rival 30 metres on and
        // 10 to the side is about 18 degrees off, so it counts, at 31.6 metres.
        if (angleBetween(offset, bike.forward()) < 40)
            nearestAhead = std::min(nearestAhead, glm::length(offset));
    }

    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("position", bike.position());
    show("speed", spawner->player->motorbikeController->speed());
    show("nitro", spawner->player->motorbikeController->nitro);
    show("isGrounded", spawner->player->motorbikeController->isGrounded());
    show("view", spawner->chaseCamera->viewIndex());
    show("rivalsMoving", moving);
    show("rivalsDead", KestoAiManager::instance->getTotalDeadAi());
    show("metresToRivalAhead", nearestAhead);
}

const Reading riders("riders", readRiders);

}  // namespace
}  // namespace pellion
