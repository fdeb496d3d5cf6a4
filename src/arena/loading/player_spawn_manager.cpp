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

GameStateController& gameState()
{
    return GlobalGameManager::Instance()->gameStateController;
}

Vec3 startPoint()
{
    return WaypointManager::getPath("0")->waypoints.at(0)->position();
}

void replaceUnknownEquipment()
{
    GlobalGameManager& manager = *GlobalGameManager::Instance();
    if (const std::string key = gameState().getEquippedCarKey(); !manager.carFactory.getCarModelControllerForKey(key)) {
        logWarning("The equipped bike \"{}\" is unknown; using the first", key);
        gameState().setEquippedCar(manager.carFactory.getCarModelByIndex(0)->carModel.carKey);
    }
    if (const std::string key = gameState().getEquippedPlayerKey();
        !manager.playerFactory.getPlayerModelControllerForKey(key)) {
        logWarning("The equipped rider \"{}\" is unknown; using the first", key);
        gameState().setEquippedPlayer(manager.playerFactory.getPlayerModelByIndex(0)->playerModel.playerKey);
    }
}

void applySkin(const SceneObject& wearer, std::string_view folder, int index, const std::string& key)
{
    wearer.get<MatHandler>()->wearSkin(folder, index, gameState().getEquippedSkinIndex(key));
}

}  // namespace

void PlayerSpawnManager::spawnThePlayer()
{
    replaceUnknownEquipment();

    const std::string bikeKey = gameState().getEquippedCarKey();
    SceneObject& bike = instantiate(resources.templateAt("Players/" + bikeKey));
    logInfo("Player:{} Is anything avaliable:{}", bikeKey, bike.name);
    applySkin(bike, "BikesTex", gameState().getEquippedCarIndex(), bikeKey);
    bike.setPosition(startPoint());
    player = bike.get<KestoPlayerScript>();
    chaseCamera->target = player->motorbikeController;

    const int riderIndex = gameState().getEquippedPlayerIndex();
    player->rider = player->riders.at(riderIndex);
    player->rider->show();
    applySkin(*player->rider, "PlayersTex", riderIndex, gameState().getEquippedPlayerKey());

    fillNitro();
}

void PlayerSpawnManager::setCameraInititalPosition()
{
    chaseCamera->object().setPosition(startPoint());
}

void PlayerSpawnManager::fillNitro()
{
    float& reserve = player->motorbikeController->nitro;
    const int taken =
        std::min(gameState().getCurrentNitro(), static_cast<int>(MotorbikeController::fullNitro - reserve));
    reserve += static_cast<float>(taken);
    gameState().addToNitro(-taken);
}

void PlayerSpawnManager::refundNitro()
{
    if (!player)
        return;

    const int left = static_cast<int>(std::exchange(player->motorbikeController->nitro, 0.0f));
    if (left > 0)
        gameState().addToNitro(left);
}

}  // namespace pellion
