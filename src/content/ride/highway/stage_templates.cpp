/*
 * Stocks a stage with templates, each a name and a build function that runs later on a fresh root
 * object. Pickups, checkpoint and finish get a trigger box on the player's layer, while blockers
 * get a solid one. A pickup or checkpoint names its burst only by TriggerParticleType, and the
 * burst itself comes from the stage's particle list, so the two must agree. The glow and the
 * despawner measure the car above them, so they can only be built beneath a car whose body
 * collider is already set.
 */
#include "content/ride/highway/stage_templates.h"

#include "bike/effects/prop_motion.h"
#include "bike/effects/rotators.h"
#include "bike/effects/spawn_particles_when_player_enters.h"
#include "bike/sound/trigger_sounds.h"
#include "content/ride/highway/highway_layers.h"
#include "core/global_strings_container.h"
#include "core/stores/stage_data_asset.h"
#include "engine/render/effects/flare.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/stock_textures.h"
#include "riding/looks/travelling_props.h"
#include "riding/pickups/check_point_script.h"
#include "riding/pickups/road_pickup.h"
#include "riding/ride_layers.h"
#include "riding/run/level_end_triggers.h"
#include "riding/traffic/mv_traffic_car.h"

namespace pellion {
namespace {

// A pickup's colour serves both its beacon and its burst, so changing it here keeps the two alike.
constexpr Color gold = Color::hex(0xffc828);
constexpr Color policeBlue = Color::hex(0x60c0ff);
constexpr Color nitroCyan = Color::hex(0x30e0ff);
constexpr Color healthRed = Color::hex(0xff4860);
constexpr Color checkpointGreen = Color::hex(0x50f080);
constexpr Color warningOrange = Color::hex(0xff8a1c);

// Reaches 8 m to either side of the middle, well past the outer lanes' middles at 5.25 m, so no
// lane leads around a gantry's trigger.
constexpr Vec3 acrossTheRoad{16, 6, 1};

SceneObject& addGrowingModel(SceneObject& root, const std::string& name, float scale = 1)
{
    // The scale goes to GrowIntoView and not onto the model, since that behaviour works towards it
    // as the full size.
    SceneObject& model = addModel(root, "props/" + name);
    model.add<GrowIntoView>().fullScale = scale;
    return model;
}

/// A shaft of light that shows over the traffic while the thing at its foot is still a speck.
void addBeacon(SceneObject& parent, Color color)
{
    constexpr float halfWidth = 1.2f;  // metres

    const auto shaft = std::make_shared<Mesh>();
    const auto addFade = [&](float solidAt, float clearAt) {
        // Texture v stays at 0.5, so the stamp shapes the shaft only across its width; the fade
        // along its height comes from the vertex alpha. The exact comparison works because y is a
        // copy of one of the two heights passed in.
        const auto corner = [&](float side, float y) {
            return Vertex{.position = {side * halfWidth, y, 0.7f},
                          .uv = {(side + 1) / 2, 0.5f},
                          .color = vertexColor(colors::white.withAlpha(y == solidAt ? 1 : 0))};
        };
        // Sorting keeps the corners in the same order whether the fade runs down or up: (3, 0.6)
        // gives low 0.6 and high 3, (3, 22) gives low 3 and high 22. Both are solid at 3, so the
        // halves join without a seam.
        const auto [low, high] = std::minmax(solidAt, clearAt);
        shaft->addQuad(corner(-1, high), corner(1, high), corner(1, low), corner(-1, low));
    };
    addFade(3, 0.6f);  // clear at eye level, where it would hide the cars beyond
    addFade(3, 22);
    shaft->changed();

    // Blended rather than added, or it would be lost against a bright sky.
    const MaterialPtr light = Material::make(Shader::Unlit, lerp(color, colors::white, 0.25f).withAlpha(0.9f),
                                             Material::Blend::Alpha, stampTexture(Stamp::Dot));
    light->setNumber(property::fog, 0.3f);
    parent.addChild("beacon").add<MeshRenderer>(shaft, light);
}

void addPlayerTrigger(SceneObject& root, Vec3 size)
{
    // The layer goes on the root because the collider and the behaviours that answer the trigger
    // sit there too.
    root.setLayer(layerNamed(highway_layers::playerTrigger));
    root.add<BoxCollider>(size).isTrigger = true;
}

// A recipe is itself the build function of its template. It holds its strings by value and its
// call is const, so one recipe can build many pickups.
struct PickupRecipe {
    std::string model;
    PickupToCollect type;
    TriggerParticleType particle;
    Color color;
    Sfx sound;

    void operator()(SceneObject& root) const
    {
        SceneObject& look = addGrowingModel(root, model, 1.2f);
        look.add<Hover>();
        // Only the item inside the model spins. The beacon hangs on the whole look, so it grows
        // and hovers with the pickup but does not turn.
        look.descendant("item").add<Spinner>().EulersPerSecond = {0, 200, 0};
        addBeacon(look, color);

        addPlayerTrigger(root, {2, 2.4f, 1.5f});
        root.add<PlaySfxWhenPlayerEnters>().sfxToPlay = sound;
        auto& burst = root.add<SpawnParticlesWhenPlayerEnters>();
        burst.particleToSpawnType = particle;
        burst.zoneParticles = look;
        // Last, because a collected badge is hidden at once.
        root.add<RoadPickup>().type = type;
    }
};

Pickup pickup(const PickupRecipe& recipe)
{
    // The model's name doubles as the template's name.
    return {recipe.type, {recipe.model, recipe}};
}

Template blocker(const std::string& model)
{
    // The name is captured by value, as the build function runs after this call has returned.
    return {model, [model](SceneObject& root) {
                SceneObject& look = addGrowingModel(root, model);
                // The lamps stand just inside the ends of the 2.8 m box, on the side that faces
                // oncoming riders. The least angle keeps them visible from afar.
                for (const float x : {-1.2f, 1.2f})
                    look.addChild("warningLamp", {x, 0.9f, -0.5f}).add<Flare>(warningOrange, 0.8f).leastAngle = 3;
                root.tag = GlobalStringsContainer::BLOCKERTAG;
                root.setLayer(layerNamed(ride_layers::blockers));
                // Not a trigger, unlike the pickups' boxes, so it is something to run into.
                root.add<BoxCollider>(Vec3(2.8f, 1.8f, 1));
            }};
}

void buildCheckpoint(SceneObject& root)
{
    // Raises the root, and with it both the model and the trigger box.
    root.setLocalPosition({0, 0.9f, 0});
    addGrowingModel(root, "checkpoint");
    addPlayerTrigger(root, acrossTheRoad);
    root.add<CheckPointScript>();
    root.add<SpawnParticlesWhenPlayerEnters>().particleToSpawnType = TriggerParticleType::CHECKPOINT;
}

void buildFinish(SceneObject& root)
{
    root.setLocalPosition({0, 0.9f, 0});
    addGrowingModel(root, "finish");
    addPlayerTrigger(root, acrossTheRoad);
    // No particles are asked for here, so the finish has no entry in the stage's particle list.
    root.add<FinishPointScript>();
}

TriggerParticle burst(TriggerParticleType type, Color color)
{
    const auto build = [color](SceneObject& root) {
        // It rides along, or the bike would be through it in three frames.
        root.add<TravelWithCamera>().lead = 4.5f;
        auto& emitter = root.add<ParticleEmitter>(particles::burst(color));
        // The emitter moves with the camera, so its particles must move with it or they would be
        // left behind.
        emitter.style.followsObject = true;
        emitter.style.size = {0.12f, 0.3f};
        emitter.style.texture = Texture::load("effects/star");
        emitter.destroysObjectWhenDone = true;
    };
    return {type, {nameOf(type) + " burst", build}};
}

// These three are made as children of the marked car.

void buildArrow(SceneObject& root)
{
    SceneObject& arrow = addModel(root, "props/mission_arrow");
    arrow.setLocalScale(Vec3(1.3f));
    arrow.add<Hover>().height = 0.5f;
    arrow.add<Spinner>().EulersPerSecond = {0, 120, 0};
    // On the root and not on the arrow, so that the shaft neither bobs, spins nor takes the
    // arrow's scale.
    addBeacon(root, gold);
}

void buildCarGlow(SceneObject& root)
{
    // The marker puts this half a metre under the car's middle, and the ring belongs on the road.
    const BoxCollider& body = *root.getInParents<MV_TrafficCar>()->bodyCollider;
    SceneObject& ring = addModel(root, "props/glow_ring");
    // Cancels the car's height and the marker's half metre, leaving 5 cm above the road. With a
    // body centre at 0.8 the root is at 0.3, the ring's offset is -0.25, and it ends at 0.05.
    ring.setLocalPosition({0, 0.55f - body.center.y, 0});
    ring.setLocalScale({body.size.x, 1, 0.72f * body.size.z});
}

void buildDespawner(SceneObject& root)
{
    // Little more than the car's own place, so that other cars seldom vanish in plain view.
    const Vec3 body = root.getInParents<MV_TrafficCar>()->bodyCollider->size;
    root.tag = GlobalStringsContainer::DESPAWNERTAG;
    root.setLayer(layerNamed(highway_layers::trafficTrigger));
    // Adds 0.3 m on either side and 4 m at either end, so a body 4.5 m long gets a box of 12.5 m.
    // The second argument is the box's centre, 1 m up.
    root.add<BoxCollider>(body + Vec3(0.6f, 0, 8), worldUp).isTrigger = true;
    root.add<DespawnTrafficCarOnTrigger>();
}

}  // namespace

// Every list and template is assigned, not appended to, so a second call leaves the same contents.
void addStageTemplates(StageDataAsset& stage)
{
    using Particle = TriggerParticleType;
    const Pickup coin = pickup({"coin", PickupToCollect::COINS, Particle::COIN, gold, Sfx::coin});
    const Pickup nitro = pickup({"nitro", PickupToCollect::NOS, Particle::NOS, nitroCyan, Sfx::trigger});
    const Pickup health = pickup({"health", PickupToCollect::HEALTH, Particle::HEALTH, healthRed, Sfx::trigger});
    const Pickup badge = pickup({"badge", PickupToCollect::BADGE, Particle::BADGE, policeBlue, Sfx::star});
    stage.pickupList = {badge, coin, nitro, health};
    // Bare templates without their type, and without the badge, which is found only in pickupList.
    stage.powerupsList = {coin.pickup, nitro.pickup, health.pickup};

    // Needs an entry for each particle type used by the pickups and the checkpoint above; a new
    // type has to be added here as well.
    stage.triggerParticles.triggerParticlesList = {
        burst(Particle::COIN, gold),
        burst(Particle::BADGE, policeBlue),
        burst(Particle::NOS, nitroCyan),
        burst(Particle::HEALTH, healthRed),
        burst(Particle::CHECKPOINT, checkpointGreen),
    };

    stage.blockersList = {blocker("blocker_barrier"), blocker("blocker_barrels"), blocker("blocker_concrete")};
    stage.checkPoint = {"checkPoint", buildCheckpoint};
    stage.finishPoint = {"finishPoint", buildFinish};
    stage.arrowTemplate = {"missionArrow", buildArrow};
    stage.carGlowParticles = {"missionGlow", buildCarGlow};
    stage.trafficDespawner = {"trafficDespawner", buildDespawner};
}

}  // namespace pellion
