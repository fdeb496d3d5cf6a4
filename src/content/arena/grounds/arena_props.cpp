/*
 * Supplies the templates for what is placed about an arena: flag, goal, portal and power-ups. Each
 * builder hangs a partly turning model under the root, gives the root a collider and adds the
 * script for it. A power-up also subscribes to its own taking, upon which it hands its effect to
 * the player and leaves a burst behind.
 */
#include "content/arena/grounds/arena_props.h"

#include "arena/arena_tags.h"
#include "arena/flag/touch_triggers.h"
#include "arena/hazards/portal_handler.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/player/kesto_player_script.h"
#include "arena/powerups/generic_powerup.h"
#include "content/arena/grounds/arenas.h"
#include "core/behaviours/auto_rotate.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/model.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

/// A model that stands on the floor under a waypoint, with one part that turns.
void addTurningModel(SceneObject& root, std::string_view resource, std::string_view part, float degreesPerSecond,
                     float height = waypointHeight)
{
    SceneObject& model = addModel(root, resource);
    // The root sits at waypoint height, so the model goes down by as much to stand on the floor:
    // by 0.6 m, unless the caller passes a height of its own, as the portal does.
    model.setLocalPosition({0, -height, 0});
    auto& spin = model.descendant(part).add<AutoRotate>();
    spin.Speed = degreesPerSecond;
    // Leaves the turn about the vertical axis as the only one.
    spin.RotateOnX = spin.RotateOnZ = false;
}

/// Upright and tall, so that a jumping bike is caught too.
void addReach(SceneObject& root, float radius)
{
    // The height grows with the radius: 2.8 m gives 15.6 m, and the flag's 4 m gives 18 m. As a
    // trigger it reports the bike without stopping it.
    root.add<CapsuleCollider>(radius, 2 * radius + 10).isTrigger = true;
}

// The burst is an object of its own rather than a child of the power-up, so that its particles and
// sound don't depend on the power-up staying in the scene.
void celebratePickup(Vec3 position, Color color)
{
    SceneObject& burst = createObject("pickupBurst");
    burst.setPosition(position + worldUp);
    ParticleStyle style = particles::burst(color);
    style.speed = {8, 18};
    style.size = {0.6f, 1.2f};
    burst.add<ParticleEmitter>(style);
    burst.add<AudioSource>(AudioClip("arena/power_up")).play();
    // Two seconds for the particles and the sound, after which the burst removes itself.
    burst.destroy(2);
}

Template powerupTemplate(std::string model, PowerUpType type, float value, Color color)
{
    // Captured by value, because the builder runs after this function has returned and its
    // arguments are gone. The model's name serves as the template's name too.
    return {model, [=](SceneObject& root) {
                addTurningModel(root, "arena/" + model, "item", 120);
                addReach(root, 2.8f);
                auto& powerup = root.add<GenericPowerup>();
                powerup.powerUpType = type;
                powerup.powerupValue = value;
                // The event belongs to the power-up itself, so the reference is good whenever this
                // runs; the colour is copied, as the builder's own copy may be gone by then.
                powerup.onTaken.add(powerup, [&powerup, color] {
                    // The player is looked up at the moment of taking, so the effect goes to the
                    // bike that is current then and not to one known at building.
                    PlayerSpawnManager::instance->player->activateEffect(powerup);
                    celebratePickup(powerup.object().position(), color);
                });
            }};
}

}  // namespace

Template flagTemplate()
{
    return {"flag", [](SceneObject& root) {
                addTurningModel(root, "arena/flag", "banner", 70);
                addReach(root, 4);
                root.add<KestoFlagScript>();
            }};
}

Template goalTemplate()
{
    return {"goal", [](SceneObject& root) {
                addTurningModel(root, "arena/goal", "crown", 40);
                addReach(root, 4.6f);
                root.add<KestoGoalScript>();
            }};
}

Template portalTemplate()
{
    return {"portal", [](SceneObject& root) {
                root.tag = arena_tags::portal;
                // The playfield's layer rules go by this layer: they let enemies and shielded
                // players pass through portals.
                root.setLayer(layerNamed(arena_layers::portal));
                addTurningModel(root, "arena/portal", "rings", 160, PortalHandler::height);
                // A little thinner than it looks: a near miss should be a miss.
                root.add<CapsuleCollider>(1.7f, 14);
                // The lookup searches the model added above, so it can't come before it.
                root.add<PortalScript>().Holo = root.descendant("holo");

                auto& hum = root.add<AudioSource>(AudioClip("arena/portal"));
                hum.playOnEnable = true;
                // Fully positional, so the hum tells the rider where the portal is.
                hum.spatialBlend = 1;
                hum.minDistance = 15;
            }};
}

std::vector<Template> powerupTemplates()
{
    return {powerupTemplate("shield_powerup", PowerUpType::shield, 10, Color::hex(0x4ab4ff)),
            powerupTemplate("life_powerup", PowerUpType::life, 1, Color::hex(0xff3c5a))};
}

}  // namespace pellion
