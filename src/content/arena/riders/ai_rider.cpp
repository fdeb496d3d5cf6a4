#include "arena/ai/kesto_ai_vehicle.h"
#include "arena/ai/rider_engine_sound.h"
#include "arena/ai/trail_wariness.h"
#include "arena/arena_tags.h"
#include "content/arena/grounds/arenas.h"
#include "content/arena/riders/arena_riders.h"
#include "content/arena/riders/light_cycle.h"
#include "content/theme/builder.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation_agent.h"
#include "kits/waypoints/waypoint_follower.h"

namespace pellion {
namespace {

/// The trail maker is far enough back that no turn brings the rider onto its newest block.
constexpr Team enemyTeam{Color::hex(0xff4a1e), "effects/trail_enemy", arena_layers::enemy, arena_layers::enemyTrail,
                         3.3f};
constexpr float mass = 160;  // kg; sets how far the death push throws the bike
constexpr int bikeModels = 4;
constexpr int riderModels = 3;

void wearEnemyColours(SceneObject& model)
{
    const TexturePtr skin = Texture::load("BikesTex/Textures/2/0");
    const MaterialPtr material = ownMaterialOf(model);
    material->setTexture(property::mainTexture, skin);
    material->setTexture(property::emissionMap, skin);
}

void addDriving(SceneObject& root)
{
    auto& agent = root.add<NavigationAgent>();
    agent.baseOffset = waypointHeight;
    agent.acceleration = 22;
    // Too slow to come full circle within the life of its trail.
    agent.turnRate = 105;

    // Any earlier, and it would cut a corner so far that it missed a flag there.
    root.add<WaypointFollower>().lookAhead = 0.15f;
    root.add<TrailWariness>();

    auto& engine = root.add<AudioSource>(AudioClip("engine/electric"));
    engine.loop = engine.playOnEnable = true;
    engine.pitch = effectsRandom().range(1.05f, 1.35f);
    engine.volume = 0;
    engine.spatialBlend = 1;
    engine.minDistance = 8;
    engine.maxDistance = 70;
    auto& sound = root.add<RiderEngineSound>();
    sound.engine = engine;
    sound.agent = agent;
}

void addNamePlate(SceneObject& root, KestoAiVehicle& rider)
{
    const auto plate = ui::Builder(root).canvas("namePlate").size(260, 60);
    plate.object().setLocalPosition({0, 2.5f, 0});
    rider.canvas = plate;
    rider.canvas->floating = true;
    rider.canvas->unitsPerMetre = 60;

    const auto row = plate.plate("plate").asRow(10).padding({8, 4, 18, 4}).fitContent();
    rider.thumbImage = row.image("thumbImage", "Avatars/0", {52, 52});
    rider.nameText = row.body("nameText", "").fontSize(32);
}

}  // namespace

Template aiRiderTemplate()
{
    return {"aiRider", [](SceneObject& root) {
                const LightCycle cycle = addLightCycle(root, effectsRandom().range(0, bikeModels), enemyTeam, mass);
                wearEnemyColours(cycle.model);
                wearEnemyColours(addSeatedRider(cycle, effectsRandom().range(0, riderModels)));
                addDriving(root);

                auto& rider = root.add<KestoAiVehicle>();
                rider.flagObject = cycle.flag;
                rider.deadParticles = cycle.wreck;
                addNamePlate(root, rider);
            }};
}

}  // namespace pellion
