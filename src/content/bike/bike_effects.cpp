/*
 * Hangs the lights, flames and sounds on the bike and gives references to them to the components
 * that work them. What has to lean and rear with the bike goes under the model; what has to stay
 * steady goes under the rig. The visible effects start hidden, and the nitro's loop starts
 * disabled. addBikeFlames sets the rig's fireEffectParticles, so it has to run before anything
 * that reads them.
 */
#include "content/bike/bike_effects.h"

#include "bike/cockpit/riding_sounds.h"
#include "bike/controls/enable_jet_particles_if_nos_on.h"
#include "bike/rig/bike_controller.h"
#include "bike/sound/set_engine_sounds_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/light.h"
#include "engine/render/stock_textures.h"
#include "kits/highway_vehicle/police_siren.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/run/mv_morvel_properties.h"

namespace pellion {
namespace {

// Sets the loop up without starting it. That is left to the caller: the engine and the wind set
// playOnEnable, the nitro's source is disabled at once, and the siren's goes to PoliceSiren.
AudioSource& addLoop(SceneObject& object, std::string_view clip, float volume)
{
    auto& source = object.add<AudioSource>(AudioClip(clip));
    source.loop = true;
    source.volume = volume;
    return source;
}

/// On the rig rather than the model, so that it stays on the road in a wheelie and while the bike blinks.
SceneObject& addBeam(SceneObject& rig, std::string name, Vec3 position)
{
    // A positive pitch tips forward, as the wheelie's negative one tips back, so the beam dips 3
    // degrees towards the road.
    SceneObject& beam = rig.addChild(std::move(name), position);
    beam.setLocalEuler({3, 0, 0});
    beam.add<Light>(Light::Kind::Spot).intensity = 15;
    beam.hide();
    return beam;
}

// `side` is 1 or -1 and mirrors the lamp about the middle of the bike, at 0.32 or -0.32.
SceneObject& addSirenGlow(SceneObject& model, std::string name, float side, Color color)
{
    SceneObject& lamp = model.addChild(std::move(name), {0.32f * side, 1.02f, 0.6f});
    auto& glow = lamp.add<SpriteRenderer>(stampTexture(Stamp::Glow), Material::Blend::Additive);
    glow.facing = SpriteRenderer::Facing::Camera;
    glow.size = Vec2(0.7f);
    glow.color = color;
    lamp.hide();
    return lamp;
}

// The holder is hidden before it gets its emitter, so that nothing streams while the bike is being
// built. To start the effect, show the emitter's object.
ParticleEmitter& addHiddenEmitter(SceneObject& parent, std::string name, Vec3 position, ParticleStyle style)
{
    SceneObject& holder = parent.addChild(std::move(name), position);
    holder.hide();
    return holder.add<ParticleEmitter>(std::move(style));
}

/// Streams back from the front wheel, low enough to leave the traffic in clear view.
ParticleStyle speedFire()
{
    ParticleStyle style = particles::flames();
    style.rate = 130;
    style.area = {1.7f, 0.15f, 0.5f};
    style.coneAngle = 20;
    style.speed = {4, 6};
    style.lifetime = {0.3f, 0.45f};
    style.size = {0.18f, 0.36f};
    style.growth = 0.7f;
    style.stretch = 0.07f;
    style.endTint = colors::white;
    return style;
}

/// The exhaust is behind the rider, so these streaks are what he sees of the nitro.
ParticleStyle nitroRush()
{
    // What is not set again here, such as the white end tint, comes from speedFire, so a change
    // there can reach the nitro too.
    ParticleStyle style = speedFire();
    style.rate = 220;
    style.area = {7, 3.2f, 2};
    style.coneAngle = 0;
    style.speed = {22, 30};
    // At 22 to 30 m/s a streak covers 5.5 to 9 m in this time, about the 7.5 m that its emitter
    // stands ahead of the rig.
    style.lifetime = {0.25f, 0.3f};
    style.size = {0.06f, 0.12f};
    style.growth = 1;
    style.stretch = 0.06f;
    style.fadeIn = 0.6f;
    style.fadeOut = 0.1f;
    style.colors = {Color::hex(0x35d8ff), Color::hex(0xb8f2ff)};
    return style;
}

}  // namespace

void addBikeLights(BikeController& rig, VehicleController& vehicle, SceneObject& model)
{
    // A position within the model is used as one under the rig. That holds while the levels
    // between them add up to no offset, as they do when the bike is built.
    const Vec3 lampPosition = model.descendant("headLamp").localPosition();
    rig.hasSpotLight = true;
    rig.spotLight = addBeam(rig.object(), "spotLight", lampPosition);
    vehicle.headlight = addBeam(rig.object(), "headlight", lampPosition);

    // The siren's source has to be the one on the body's own object, where its switch looks for it.
    auto& siren = vehicle.object().add<PoliceSiren>();
    siren.sound = addLoop(vehicle.object(), MV_MorvelProperties::Instance().sirenAudioClip.name(), 0.5f);
    siren.redLight = addSirenGlow(model, "redGlow", 1, Color::hex(0xff2030));
    siren.blueLight = addSirenGlow(model, "blueGlow", -1, Color::hex(0x2060ff));
    vehicle.siren = siren;
}

void addBikeFlames(BikeController& rig, SceneObject& model)
{
    rig.fireEffectParticles = addHiddenEmitter(rig.object(), "speedFire", {0, 0.45f, 2.8f}, speedFire());
    rig.transitionSource = rig.object().addChild("speedFireSound").add<AudioSource>(AudioClip("road/nitro"));
    rig.transitionSource->volume = 0.35f;

    SceneObject& nitro = rig.object().addChild("nitro");
    addLoop(nitro, "road/nitro_loop", 0.9f).setEnabled(false);
    auto& jets = nitro.add<EnableJetParticlesIfNosOn>();
    jets.enableJetParticlesByDefault = false;
    // Counts the objects listed next, so keep the two in step. The exhaust's flames move with the
    // model, while the rush stays level with the rig.
    jets.totalJetParticles = 2;
    jets.nosParticleSystem = {
        addHiddenEmitter(model.descendant("exhaustTip"), "exhaustFlames", {}, particles::flames()).object(),
        addHiddenEmitter(nitro, "nitroRush", {0, 1.6f, 7.5f}, nitroRush()).object()};
}

void addBikeSounds(SceneObject& rig, VehicleController& vehicle, std::string_view engineSound)
{
    SceneObject& engine = rig.addChild("engineSound");
    addLoop(engine, engineSound, 0.7f).playOnEnable = true;
    engine.add<BikeEngineSoundScript>().m_Controller = vehicle;
    engine.add<SetEngineSoundsMixer>();

    SceneObject& wind = rig.addChild("windSound");
    // Plays from the start at volume 0, so it is silent until something raises the volume.
    addLoop(wind, "road/wind", 0).playOnEnable = true;
    wind.add<WindSound>().vehicle = vehicle;
}

}  // namespace pellion
