/*
 * Runs an endless routine that opens a portal ahead of the player's bike, waits a random time and
 * begins again. Each portal then looks after itself: on its start it sets its own end and flickers
 * its `Holo`.
 */
#include "arena/hazards/portal_handler.h"

#include "arena/loading/player_spawn_manager.h"
#include "arena/player/kesto_player_script.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace pellion {
namespace {

/// From `low` up to but not including `high`.
float wholeNumber(int low, int high)
{
    return static_cast<float>(gameRandom().range(low, high));
}

}  // namespace

void PortalHandler::onStart()
{
    logInfo("started");
    start(openPortals());
}

Routine PortalHandler::openPortals()
{
    while (true) {
        // Without a spawned player the round opens nothing, but it still waits below, so the loop
        // gives way on every pass.
        if (const auto spawner = PlayerSpawnManager::instance; spawner && spawner->player)
            openPortalAheadOf(spawner->player->object());
        co_await seconds(gameRandom().range(MinTimeToEnable, MaxTimeToEnable));
    }
}

void PortalHandler::openPortalAheadOf(const SceneObject& bike)
{
    // For a bike at the origin facing +z this gives z = 80 to 120. The scatter then follows the
    // world's axes, not the bike's: x ends between -45 and 44, and z between 55 and 144.
    pos = bike.position() + bike.forward() * wholeNumber(80, 121);
    pos.x += wholeNumber(-45, 45);
    pos.z += wholeNumber(-25, 25);
    // Set last, so that the bike's own height and slope have no effect on the portal's.
    pos.y = height;
    instantiate(PortalsTemplate, pos, fromEuler({}), object());
}

void PortalScript::onStart()
{
    // The upper end is left out, so a portal lives 5 to 9 seconds. The flicker takes 4 * 2 * 0.1 =
    // 0.8 seconds and is over well before that.
    object().destroy(wholeNumber(5, 10));
    start(blink());
}

Routine PortalScript::blink()
{
    constexpr int blinks = 4;
    constexpr float halfPeriod = 0.1f;  // seconds

    for (int i = 0; i < blinks; ++i) {
        Holo->show();
        co_await seconds(halfPeriod);
        Holo->hide();
        co_await seconds(halfPeriod);
    }
    // The loop ends on a hide, so without this the portal would stay unseen for the rest of its
    // life.
    Holo->show();
}

}  // namespace pellion
