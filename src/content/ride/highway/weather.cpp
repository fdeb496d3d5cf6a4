/*
 * Makes the weather of a ride: rain, a thunderstorm, and drifting snow or sand. Rain and drift are
 * particle emitters carried a little ahead of the camera, so a small box of particles passes for
 * weather along the whole road. Rain and lightning are built complete but hidden, and start their
 * sounds when shown, whereas drift is active from the start. Lightning is a set of ready-made bolt
 * meshes under an object that hides itself again after each flash.
 */
#include "content/ride/highway/weather.h"

#include "core/behaviours/event_relays.h"
#include "core/behaviours/hide_timers.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/stock_textures.h"
#include "riding/looks/lightning_particles.h"
#include "riding/looks/travelling_props.h"

namespace pellion {
namespace {

SceneObject& addAroundCamera(SceneObject& parent, std::string name, const ParticleStyle& style)
{
    SceneObject& object = parent.addChild(std::move(name), {0, 4, 0});
    auto& travel = object.add<TravelWithCamera>();
    travel.lead = 13;
    travel.followsSideways = true;
    // Or the air would stand empty behind the objective panel.
    object.add<ParticleEmitter>(style).realTime = true;
    return object;
}

ParticleStyle snowfall(float flakesPerSecond, float wind)
{
    ParticleStyle style = particles::snow();
    style.rate = flakesPerSecond;
    // Flakes live about a second, so a rate of 680 keeps some 680 in the air, just under this
    // limit. A higher rate needs a higher limit too.
    style.limit = 700;
    style.area = {18, 8, 22};
    // The z of -1 sends flakes back towards the rider, and wind is the sideways share of that: 0.3
    // drifts 0.3 m across for each metre back.
    style.direction = {wind, -0.2f, -1};
    style.speed = {14, 22};
    style.lifetime = {0.8f, 1.2f};
    style.size = {0.07f, 0.14f};
    return style;
}

ParticleStyle blownSand()
{
    // Keeps the snow's limit, area and lifetime, and changes only what makes sand look different.
    ParticleStyle style = snowfall(380, 0.5f);
    // Sand flies level instead of sinking.
    style.direction.y = 0;
    style.speed = {20, 28};
    style.size = {0.015f, 0.035f};
    style.stretch = 0.02f;
    style.colors = {Color::hex(0xffe8c0, 0.6f), Color::hex(0xa87840, 0.5f)};
    return style;
}

/// Zigzags down from `from`, forking as it goes.
void addFork(Mesh& mesh, Random& random, Vec3 from, float width, int steps)
{
    const auto corner = [](Vec3 position, float u) { return Vertex{.position = position, .uv = {u, 0.5f}}; };
    // Drawn once per branch, so the whole branch slants one way while each step jitters around
    // that slant.
    const float lean = random.range(-7.0f, 7.0f);
    for (int step = 0; step < steps; ++step) {
        const Vec3 to = from + Vec3(lean + random.range(-12.0f, 12.0f), -random.range(8.0f, 20.0f), 0);
        // The width is measured from the middle, so 7 makes a bolt 14 m wide. Each quad starts on
        // the edge where the last one ended, which leaves no gaps.
        const Vec3 half = worldRight * width;
        mesh.addQuad(corner(from - half, 0), corner(from + half, 1), corner(to + half, 1), corner(to - half, 0));
        // Forks get 4 steps and so cannot fork again, which ends the recursion. A bolt of 18 steps
        // has five or so forks.
        if (steps > 4 && random.value() < 0.3f)
            addFork(mesh, random, to, width / 2, 4);
        from = to;
    }
}

SceneObject& addBolt(SceneObject& parent, float x, int seed)
{
    const auto mesh = std::make_shared<Mesh>();
    Random random(seed);
    // Steps fall 14 m on average, so 18 of them come to about 252 m and bring the bolt from 250 m
    // roughly down to the ground.
    addFork(*mesh, random, {0, 250, 0}, 7, 18);
    mesh->changed();

    const MaterialPtr light =
        Material::make(Shader::Unlit, Color::hex(0xe4ecff), Material::Blend::Additive, stampTexture(Stamp::Glow));
    light->doubleSided = true;
    light->setNumber(property::fog, 0);

    SceneObject& bolt = parent.addChild("bolt", {x, 0, 0});
    bolt.add<MeshRenderer>(mesh, light);
    bolt.add<DisableObjectAfterTime>().disableObjectAfterSeconds = 0.35f;
    bolt.hide();
    return bolt;
}

}  // namespace

SceneObject& addRain(SceneObject& parent)
{
    ParticleStyle style = particles::rain();
    style.direction = {0.05f, -0.7f, -1};
    style.speed = {26, 34};
    style.rate = 900;

    SceneObject& rain = addAroundCamera(parent, "rainParticles", style);
    auto& patter = rain.add<AudioSource>(AudioClip("road/rain"));
    // Playing on enable lets the sound start with the rain, which is hidden below.
    patter.loop = patter.playOnEnable = true;
    patter.volume = 0.6f;
    rain.hide();
    return rain;
}

LightningParticles& addLightning(SceneObject& parent)
{
    SceneObject& storm = parent.addChild("storm");
    storm.add<TravelWithCamera>().lead = 405;

    SceneObject& object = storm.addChild("lightingEffects");
    object.add<AudioSource>(AudioClip("road/thunder")).pitch = 1.7f;
    // Must outlast the 0.35 s of the bolts, which are children of this object and vanish with it.
    object.add<DisableObjectAfterTime>().disableObjectAfterSeconds = 0.45f;
    auto& lightning = object.add<LightningParticles>();
    // Gives each bolt its own seed, 1 to 4, so they differ from one another but keep their shapes
    // from run to run.
    int seed = 0;
    for (const float x : {-190.0f, -50.0f, 35.0f, 150.0f})
        lightning.effects.push_back(addBolt(object, x, ++seed));

    // The crack ends with the flash; the roll goes on after it.
    auto& roll = storm.add<AudioSource>(AudioClip("road/thunder"));
    // The roll belongs to the storm, which stays active, and the relay starts it afresh whenever
    // the flash is shown.
    object.add<CallEventOnEnable>().eventToInvoke.add(roll, [&roll] { roll.play(); });
    object.hide();
    return lightning;
}

void addDrift(SceneObject& parent, Drift drift)
{
    // A drift that matches none of these adds nothing.
    if (drift == Drift::Snow)
        addAroundCamera(parent, "snow", snowfall(260, 0.05f));
    else if (drift == Drift::Blizzard)
        addAroundCamera(parent, "blizzard", snowfall(680, 0.3f));
    else if (drift == Drift::Sand)
        addAroundCamera(parent, "sand", blownSand());
}

}  // namespace pellion
