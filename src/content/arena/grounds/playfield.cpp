/*
 * Adds to the scene everything that a match is played on and with. It first sets which physics
 * layers meet, then creates the managers for the arena, the player, the AI riders, the portals and
 * the power-ups. Each is given its templates or resources here and makes its objects from them
 * itself. The camera rig is built along the way because the player spawner needs it.
 */
#include "content/arena/grounds/playfield.h"

#include "arena/ai/kesto_ai_manager.h"
#include "arena/arena_tags.h"
#include "arena/hazards/portal_handler.h"
#include "arena/loading/kesto_arena_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/powerups/game_powerups_manager.h"
#include "content/arena/grounds/arena_props.h"
#include "content/arena/grounds/arenas.h"
#include "content/arena/riders/arena_riders.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "kits/arena_bike/chase_camera.h"

namespace pellion {
namespace {

// Switches off contact between the listed pairs of layers and leaves other pairs as they are. The
// setting belongs to the physics as a whole, not to this scene's root.
void separateLayers()
{
    using namespace arena_layers;
    const auto separate = [](const char* layer, std::initializer_list<const char*> others) {
        for (const char* other : others)
            physics::setLayersMeet(layerNamed(layer), layerNamed(other), false);
    };

    separate(player, {player});
    // What cannot kill a shielded bike does not stop it either.
    separate(shieldedPlayer, {player, enemyTrail, portal});
    // AI riders pass through each other and through portals. Their contact with an unshielded
    // player is not touched here.
    separate(enemy, {enemy, portal});
}

ChaseCamera& addChaseCamera(SceneObject& root)
{
    SceneObject& rig = root.addChild("chaseCamera");
    rig.tag = "MainCamera";
    auto& camera = rig.add<Camera>();
    camera.nearPlane = 0.4f;
    camera.farPlane = 1400;
    // The listener rides on the camera, so positional sounds such as a portal's hum are heard from
    // where the view is.
    rig.add<AudioListener>();
    return rig.add<ChaseCamera>();
}

}  // namespace

void addPlayfield(SceneObject& root)
{
    separateLayers();
    root.addChild("arenaManager").add<KestoArenaManager>().resources = arenaResources();

    auto& spawner = root.addChild("playerSpawner").add<PlayerSpawnManager>();
    spawner.resources = playerBikeResources();
    // Hands over the chase camera, which the spawner could not otherwise get from this function.
    spawner.chaseCamera = addChaseCamera(root);

    root.addChild("aiManager").add<KestoAiManager>().aiTemplate = aiRiderTemplate();
    root.addChild("portals").add<PortalHandler>().PortalsTemplate = portalTemplate();
    root.addChild("powerups").add<GamePowerupsManager>().powerups = powerupTemplates();
}

}  // namespace pellion
