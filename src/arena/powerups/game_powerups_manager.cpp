/*
 * Repeats a timer that tries to lay one power-up on a random waypoint of path "0", and lists the
 * ones laid. The free-point test reads that list, so each power-up reports back through
 * powerUpHasBeenUsed when it is destroyed; otherwise its waypoint would stay taken.
 */
#include "arena/powerups/game_powerups_manager.h"

#include "arena/powerups/generic_powerup.h"
#include "engine/base/random.h"
#include "kits/waypoints/waypoint_manager.h"

namespace pellion {

void GamePowerupsManager::spawnARandomPowerupAtRandomPosition()
{
    if (powerups.empty())
        return;

    const Vec3 point = WaypointManager::getPath("0")->randomWaypoint().position();
    // A taken point is not swapped for another: this round lays nothing, and the next try comes
    // with the next tick of the timer.
    if (!checkPositionClashOfPowerup(point))
        return;

    const Template& recipe = powerups.at(gameRandom().range(0, static_cast<int>(powerups.size())));
    const auto powerup = instantiate(recipe, point, fromEuler({})).get<GenericPowerup>();
    powerup->powerupPosition = point;
    allSpawnedPowerups.push_back(powerup);
}

bool GamePowerupsManager::checkPositionClashOfPowerup(Vec3 samplePos) const
{
    // Exact comparison is enough, because both points are positions read from the waypoints of the
    // same path.
    return std::ranges::none_of(allSpawnedPowerups,
                                [&](const auto& powerup) { return powerup->powerupPosition == samplePos; });
}

void GamePowerupsManager::powerUpHasBeenUsed(GenericPowerup& powerUp)
{
    // Entries whose power-up has already gone are dropped in the same pass, so the clash test does
    // not meet an empty reference.
    std::erase_if(allSpawnedPowerups, [&](const auto& listed) { return !listed || listed.get() == &powerUp; });
}

void GamePowerupsManager::onCreate()
{
    instance = this;
    allSpawnedPowerups.clear();
}

void GamePowerupsManager::onStart()
{
    constexpr float firstDelay = 5;  // seconds
    constexpr float period = 25;
    callEvery("spawnARandomPowerupAtRandomPosition", firstDelay, period,
              [this] { spawnARandomPowerupAtRandomPosition(); });
}

}  // namespace pellion
