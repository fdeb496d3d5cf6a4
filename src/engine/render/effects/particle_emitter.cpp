/*
 * Simulates particles by formula: `spawn` records a birth, and `addToMesh` works out place, size
 * and colour from the age whenever a camera collects. `advance` moves the clock, drops the expired
 * and then adds the new, so it has to run before `collect` for the picture to be current. `play`
 * and `stop` only set flags that `advance` acts on, while `emit` adds particles directly. Those
 * that follow the object are stored in its axes, the others in the world's.
 */
#include "engine/render/effects/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

#include <utility>

namespace pellion {
namespace {

constexpr int manyParticles = 40;  // the low quality thins out only emitters that have more

float draw(ParticleStyle::Spread spread)
{
    return effectsRandom().range(spread.least, spread.most);
}

Vec3 directionWithin(Vec3 axis, float degrees)
{
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them at the axis. At 180 degrees it runs from -1 to 1, the whole sphere.
    const float along = draw({std::cos(degrees * degreesToRadians), 1});
    const float around = draw({0, 2 * pi});
    const float aside = std::sqrt(1 - along * along);
    return fromToRotation(worldForward, axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

}  // namespace

void ParticleEmitter::onEnable()
{
    Effect::onEnable();
    if (playsWhenEnabled)
        play();
}

void ParticleEmitter::onDisable()
{
    Effect::onDisable();
    stop();
    clear();
}

void ParticleEmitter::play()
{
    // The burst waits for the next `advance`. Particles in flight and the fraction in `owed_` are
    // kept.
    playing_ = true;
    beginning_ = true;
    runTime_ = 0;
}

void ParticleEmitter::emit(int count)
{
    for (int i = 0; i < count; ++i)
        spawn(object().position(), 0);
}

void ParticleEmitter::spawn(Vec3 emitterPosition, float age)
{
    // Births over the limit are dropped, not put off until there is room.
    if (count() >= style.limit)
        return;
    constexpr ParticleStyle::Spread side{-0.5f, 0.5f};
    Particle particle{style.area * Vec3{draw(side), draw(side), draw(side)},
                      directionWithin(style.direction, style.coneAngle) * draw(style.speed),
                      clock_ - age,
                      draw(style.lifetime),
                      draw(style.size),
                      effectsRandom().value()};
    // Particles that stay in the world take the emitter's pose now, once; later turns of the
    // object must not bend their paths.
    if (!style.followsObject) {
        particle.origin = emitterPosition + object().rotation() * particle.origin;
        particle.velocity = object().rotation() * particle.velocity;
    }
    particles_.push_back(particle);
}

void ParticleEmitter::advance(float seconds)
{
    clock_ += seconds;
    std::erase_if(particles_,
                  [this](const Particle& particle) { return clock_ - particle.bornAt > particle.lifetime; });
    if (!playing_) {
        // `runTime_` is above 0 only after a run has advanced, so an emitter still waiting for its
        // first `play` does not destroy its object. A run ended by `stop` counts too.
        if (destroysObjectWhenDone && runTime_ > 0 && particles_.empty() && !object().isDoomed())
            object().destroy();
        return;
    }

    const Vec3 position = object().position();
    // Without this reset, the first births would be strewn along the way from where the previous
    // run ended.
    if (std::exchange(beginning_, false)) {
        lastPosition_ = position;
        emit(style.burst);
    }

    // Spread over the frame's time and travel, or a fast emitter would leave clumps.
    owed_ += style.rate * seconds;
    // At 140 a second and 60 frames a second, 2.33 are owed: two are born and 0.33 is carried
    // over.
    const int due = int(owed_);
    owed_ -= float(due);
    for (int i = 0; i < due; ++i) {
        // With four due, they are born 0, 1/4, 1/2 and 3/4 of the frame ago, each at the place the
        // emitter had then if it moved evenly.
        const float earlier = float(i) / float(due);
        spawn(lerp(position, lastPosition_, earlier), seconds * earlier);
    }
    lastPosition_ = position;

    runTime_ += seconds;
    if (style.duration > 0 && runTime_ >= style.duration)
        stop();
}

Color ParticleEmitter::colorOf(const Particle& particle, float progress) const
{
    // The large factor makes near values of `chance` take different colours, so thinning by
    // `chance` does not remove some colours altogether. With five colours, 0.5 gives 498 and so
    // index 3. The list must not be empty, as its size divides.
    const Color own = style.colors.at(std::size_t(particle.chance * 997) % style.colors.size());
    Color color = own * lerp(colors::white, style.endTint, progress);
    if (style.fadeIn > 0)
        color.a *= clamp01(progress / style.fadeIn);
    if (style.fadeOut > 0)
        color.a *= clamp01((1 - progress) / style.fadeOut);
    return color;
}

void ParticleEmitter::addToMesh(const Particle& particle, const DrawList& list)
{
    const float age = float(clock_ - particle.bornAt);
    const float progress = clamp01(age / particle.lifetime);
    const float phase = particle.chance * 200;

    // Under drag, a speed counts for `coasted` seconds of the age, and a push for `pushed` seconds squared.
    const bool dragged = style.drag > 0;
    // Speed decays as exp(-drag * age), and this is its integral. With a drag of 2, a particle 1 s
    // old has coasted 0.43 s, and `pushed` is 0.28 instead of 0.5.
    const float coasted = dragged ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const float pushed = dragged ? (age - coasted) / style.drag : age * age / 2;
    Vec3 position = particle.origin + particle.velocity * coasted + style.acceleration * pushed;
    // `1 - drag * coasted` equals exp(-drag * age), or 1 without drag. The velocity serves only to
    // aim and lengthen streaks.
    Vec3 velocity = particle.velocity * (1 - style.drag * coasted) + style.acceleration * coasted;
    if (style.sway > 0)
        position += style.sway * Vec3(std::sin(phase + age * 3.1f), 0, std::cos(phase + age * 2.3f));

    float radius = particle.size * lerpUnclamped(1.0f, style.growth, progress) / 2;
    if (style.followsObject) {
        position = object().toWorld(position);
        // The 0 leaves out the object's position, which must not be added to a velocity.
        velocity = Vec3(object().worldMatrix() * Vec4(velocity, 0));
        radius *= object().worldScale().x;
    }

    // One that brushes the lens would blot out the picture.
    Color color = colorOf(particle, progress);
    // Zero at 0.25 m from the eye, and whole at 0.6 m plus the particle's width.
    color.a *= inverseLerp(0.25f, 0.6f + radius * 2, glm::distance(position, list.eye));
    if (color.a <= 0)
        return;

    if (style.stretch > 0) {
        const Vec3 toEye = normalized(list.eye - position);
        const Vec3 across = normalized(glm::cross(velocity, toEye));
        // The first term points along the flight as seen from the eye and adds the particle's own
        // radius at each end, so that a slow one does not shrink to nothing.
        const Vec3 along = glm::cross(toEye, across) * radius + velocity * style.stretch / 2.0f;
        mesh_.addRectangle(position, across * radius, along, color);
        return;
    }
    // `chance` sets both direction and speed: at 0.75 and a spin of 50 it turns 25 degrees a
    // second, at 0.25 as fast the other way.
    const float turn = style.spin == 0 ? 0 : phase + (particle.chance * 2 - 1) * style.spin * degreesToRadians * age;
    const Vec2 heading = Vec2(std::cos(turn), std::sin(turn)) * radius;
    const float flip = style.tumbles ? std::cos(phase + age * 9) : 1;
    mesh_.addRectangle(position, list.right * heading.x + list.up * heading.y,
                       (list.up * heading.x - list.right * heading.y) * flip, color);
}

void ParticleEmitter::collect(DrawList& list)
{
    if (particles_.empty())
        return;
    // Choosing by `chance` hides the same particles for their whole lives, so the thinned ones do
    // not flicker.
    const bool thinned = quality() == Quality::Low && (style.rate > manyParticles || style.burst > manyParticles);
    mesh_.clear();
    for (const Particle& particle : particles_) {
        if (!thinned || particle.chance < 0.5f)
            addToMesh(particle, list);
    }
    material_ = effectMaterial(style.texture, style.blend);
    // No placement is given, because the corners are already in world space.
    list.add({.mesh = &mesh_, .material = &material_, .layer = object().layer()});
}

}  // namespace pellion
