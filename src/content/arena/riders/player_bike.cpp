/*
 * Makes the player's bikes: one template for each bike of the catalogue, built on the shared light
 * cycle. To that it adds a controller tuned by the bike's stats, effects, a guide arrow, a shield
 * and the possible riders, then hands the hidden parts to KestoPlayerScript. The light cycle has
 * to come first, since the later steps use its body and its model.
 */
#include "arena/arena_tags.h"
#include "arena/player/kesto_player_script.h"
#include "content/arena/grounds/arenas.h"
#include "content/arena/riders/arena_riders.h"
#include "content/arena/riders/light_cycle.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/model.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "kits/arena_bike/motorbike_effects.h"
#include "menus/widgets/mat_handler.h"

namespace pellion {
namespace {

// The player's bike and trail share a layer, whereas the enemy's trail has one of its own. The
// maker can therefore sit much closer behind the bike than the enemy's 3.3 m.
constexpr Team playersTeam{Color::hex(0x22e0ff), "effects/trail_player", arena_layers::player, arena_layers::player,
                           1.2f};
constexpr float mass = 70;  // kg; sets how high the death push throws the bike

void addController(SceneObject& root, const CarSpecs& stats)
{
    // Stats run from 0 to 100 and pick a point between the worst and the best value. A speed of 50
    // gives 19 + (29 - 19) * 0.5 = 24.
    const auto byStat = [](float stat, float worst, float best) { return lerp(worst, best, stat / 100); };

    auto& bike = root.add<MotorbikeController>();
    bike.rideHeight = waypointHeight;
    bike.topSpeed = byStat(stats.speed, 19, 29);
    bike.acceleration = byStat(stats.acceleration, 13, 25);
    bike.turnRate = byStat(stats.handling, 85, 140);
    bike.boostGain = byStat(stats.power, 1.4f, 1.6f);
    // Here the better value is the smaller one: a stat of 100 burns nitro at 7, half the rate of a
    // stat of 0.
    bike.nitroBurn = byStat(stats.nitro, 14, 7);
}

// Starts with its object, so a loop on a hidden object is heard when that object is shown, and a
// loop on the root has to be given volume 0 to begin in silence.
AudioSource& addLoop(SceneObject& object, std::string_view clip, float volume)
{
    auto& source = object.add<AudioSource>(AudioClip(clip));
    source.loop = source.playOnEnable = true;
    source.volume = volume;
    return source;
}

// The sparks move along with the bike and do not go off by themselves when it is enabled;
// MotorbikeEffects gets one emitter for the jump and another for the landing.
ParticleEmitter& addGroundSparks(SceneObject& root)
{
    auto& emitter = root.addChild("sparks", {0, -0.4f, 0}).add<ParticleEmitter>(particles::burst(playersTeam.color));
    emitter.style.followsObject = true;
    emitter.playsWhenEnabled = false;
    return emitter;
}

void addEffects(SceneObject& root, const LightCycle& cycle)
{
    // The flames and their roar hang on one hidden object behind the bike, so showing or hiding it
    // switches both together.
    SceneObject& jet = cycle.model.addChild("boostEffect", {0, 0.7f, -1.3f});
    jet.hide();
    ParticleStyle flames = particles::flames();
    flames.speed = {9, 14};
    flames.size = {0.6f, 0.9f};
    jet.add<ParticleEmitter>(flames);
    addLoop(jet, "road/nitro_loop", 0.8f);

    auto& effects = root.add<MotorbikeEffects>();
    effects.engine = addLoop(root, "engine/electric", 0);
    effects.boostEffect = jet;
    effects.jumpEffect = addGroundSparks(root);
    effects.jumpSound = root.add<AudioSource>(AudioClip("ui/swoosh"));
    effects.landingEffect = addGroundSparks(root);
}

// Hidden until the player is invulnerable; the hum starts with each showing.
SceneObject& addShield(const LightCycle& cycle)
{
    SceneObject& shield = addModel(cycle.model, "arena/shield");
    shield.hide();
    auto& hum = shield.add<AudioSource>(AudioClip("arena/shield"));
    hum.playOnEnable = true;
    hum.volume = 0.3f;
    return shield;
}

void addGuideArrow(SceneObject& root)
{
    SceneObject& arrow = root.addChild("guideArrow");
    // It circles the bike just over the floor, where the camera sees it from above.
    SceneObject& model = addModel(arrow, "arena/arrow");
    // The model is 2.7 m ahead of its parent, so when the parent turns, the arrow swings round the
    // bike on that radius.
    model.setLocalPosition({0, -0.35f, 2.7f});
    model.setLocalScale(Vec3(0.72f));
    arrow.add<LookAtScript>();
}

void buildPlayerBike(SceneObject& root, CarModelController& bike)
{
    root.tag = GlobalStringsContainer::PLAYERTAG;
    const LightCycle cycle = addLightCycle(root, bike.getCarIndex(), playersTeam, mass);
    // The body was added by addLightCycle, so this cannot come before it. While kinematic, the
    // bike is not moved by forces.
    root.get<RigidBody>()->isKinematic = true;
    root.add<MatHandler>().MyMaterials = ownMaterialOf(cycle.model);
    addController(root, bike.getCarSpecsStruct());
    addEffects(root, cycle);
    addGuideArrow(root);

    auto& player = root.add<KestoPlayerScript>();
    player.deadParticle = cycle.wreck;
    player.flagObject = cycle.flag;
    player.invulnerableParticle = addShield(cycle);

    // Seats a model for each rider of the factory and hides it, so a rider is chosen by showing
    // one. Indices in `riders` match those in allPlayerModelControllers, and there must be a
    // "arena/seated_rider" model for each.
    const auto riderCount = std::ssize(game().playerFactory.allPlayerModelControllers);
    for (int index = 0; index < riderCount; ++index) {
        SceneObject& rider = addSeatedRider(cycle, index);
        rider.add<MatHandler>().MyMaterials = ownMaterialOf(rider);
        rider.hide();
        player.riders.emplace_back(rider);
    }
}

}  // namespace

ArenaResources playerBikeResources()
{
    ArenaResources resources;
    // `bike` refers to the factory's own entry, so the template keeps a pointer to that entry and
    // reads its index and stats when a bike is built. The entry must stay in place for as long as
    // the template is used.
    for (auto& [key, bike] : game().carFactory.allCarModelControllers)
        resources.templates["Players/" + key] = {key,
                                                 [bike = &bike](SceneObject& root) { buildPlayerBike(root, *bike); }};
    return resources;
}

}  // namespace pellion
