/*
 * Puts the equipped bike and rider at the arena's start and moves nitro between the profile's
 * store and the bike's tank. `spawnThePlayer` sets `player`, which `fillNitro` needs;
 * `refundNitro` does nothing without it. The arena's waypoints must be in the scene before a bike
 * or camera is placed.
 */
#include "arena/loading/player_spawn_manager.h"

#include "arena/player/kesto_player_script.h"
#include "core/global_game_manager.h"
#include "engine/base/log.h"
#include "kits/arena_bike/chase_camera.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "kits/waypoints/waypoint_manager.h"
#include "menus/widgets/mat_handler.h"

namespace pellion {
namespace {

Vec3 startPoint()
{
    // The first waypoint of path "0" serves both bike and camera. A path without waypoints throws.
    return WaypointManager::getPath("0")->waypoints.at(0)->position();
}

// Has to run before the keys are read, since an unknown bike key would lead to a template path
// that does not exist. Each factory needs at least one entry to fall back on.
void replaceUnknownEquipment()
{
    GlobalGameManager& manager = game();
    if (const std::string key = profile().getEquippedCarKey(); !manager.carFactory.getCarModelControllerForKey(key)) {
        logWarning("The equipped bike \"{}\" is unknown; using the first", key);
        profile().setEquippedCar(manager.carFactory.getCarModelByIndex(0)->carModel.carKey);
    }
    if (const std::string key = profile().getEquippedPlayerKey();
        !manager.playerFactory.getPlayerModelControllerForKey(key)) {
        logWarning("The equipped rider \"{}\" is unknown; using the first", key);
        profile().setEquippedPlayer(manager.playerFactory.getPlayerModelByIndex(0)->playerModel.playerKey);
    }
}

void applySkin(const SceneObject& wearer, std::string_view folder, int index, const std::string& key)
{
    wearer.get<MatHandler>()->wearSkin(folder, index, profile().getEquippedSkinIndex(key));
}

}  // namespace

void PlayerSpawnManager::spawnThePlayer()
{
    replaceUnknownEquipment();

    const std::string bikeKey = profile().getEquippedCarKey();
    SceneObject& bike = instantiate(resources.templateAt("Players/" + bikeKey));
    logInfo("Player:{} Is anything avaliable:{}", bikeKey, bike.name);
    applySkin(bike, "BikesTex", profile().getEquippedCarIndex(), bikeKey);
    bike.setPosition(startPoint());
    player = bike.get<KestoPlayerScript>();
    chaseCamera->target = player->motorbikeController;

    // The same index picks the rider object and its skin, so `riders` must be in the order of the
    // profile's rider indices.
    const int riderIndex = profile().getEquippedPlayerIndex();
    player->rider = player->riders.at(riderIndex);
    player->rider->show();
    applySkin(*player->rider, "PlayersTex", riderIndex, profile().getEquippedPlayerKey());

    fillNitro();
}

void PlayerSpawnManager::setCameraInititalPosition()
{
    chaseCamera->object().setPosition(startPoint());
}

void PlayerSpawnManager::fillNitro()
{
    float& reserve = player->motorbikeController->nitro;
    // Only whole units move, and no more than the store holds. If a full tank were 100, one at
    // 35.5 would take 64 and stand at 99.5; with 10 in the store it would take 10.
    const int taken = std::min(profile().getCurrentNitro(), static_cast<int>(MotorbikeController::fullNitro - reserve));
    reserve += static_cast<float>(taken);
    profile().addToNitro(-taken);
}

void PlayerSpawnManager::refundNitro()
{
    if (!player)
        return;

    // The exchange empties the tank, so a second call has nothing to pay back. A part unit is
    // dropped: 12.7 returns 12.
    const int left = static_cast<int>(std::exchange(player->motorbikeController->nitro, 0.0f));
    if (left > 0)
        profile().addToNitro(left);
}

}  // namespace pellion
