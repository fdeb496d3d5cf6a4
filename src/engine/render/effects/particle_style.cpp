/*
 * Builds the ready-made styles, each a plain value that the caller may change before handing it to
 * an emitter. What a style leaves out keeps the default of `ParticleStyle`, such as a limit of 400
 * and a fade over the last half of life. Rate times mean lifetime tells how many are alive, which
 * is what the limit has to allow for. Smoke and `burst` stay below the 40 at which low quality
 * starts to thin.
 */
#include "engine/render/effects/particle_style.h"

#include "engine/render/stock_textures.h"

namespace pellion::particles {

ParticleStyle rain()
{
    // 1000 a second living 0.5 s on average keep about 500 alive, more than the default limit lets
    // through.
    return {.rate = 1000,
            .limit = 550,
            .followsObject = true,
            .area = {14, 8, 14},
            .direction = {0.05f, -0.6f, -1},
            .speed = {20, 26},
            .lifetime = {0.4f, 0.6f},
            .size = {0.02f, 0.035f},
            .stretch = 0.035f,
            .colors = {{0.8f, 0.88f, 1, 0.6f}},
            .fadeIn = 0.15f,
            .fadeOut = 0.15f,
            .texture = stampTexture(Stamp::Dot)};
}

ParticleStyle snow()
{
    // About 364 are alive at once, 280 times 1.3 s, which fits the default limit. A higher rate or
    // longer life needs a higher one.
    return {.rate = 280,
            .followsObject = true,
            .area = {22, 10, 22},
            .direction = {0, -0.3f, -1},
            .coneAngle = 8,
            .speed = {7, 11},
            .sway = 0.25f,
            .lifetime = {1, 1.6f},
            .size = {0.05f, 0.11f},
            .fadeIn = 0.2f,
            .fadeOut = 0.2f,
            .texture = stampTexture(Stamp::Dot)};
}

ParticleStyle sparks()
{
    // These do not follow the emitter, so the pull is straight down in the world however the
    // emitter is turned.
    return {.rate = 140,
            .direction = {0, 0.5f, -1},
            .coneAngle = 40,
            .speed = {3, 9},
            .acceleration = {0, -9.8f, 0},
            .lifetime = {0.2f, 0.55f},
            .size = {0.02f, 0.04f},
            .stretch = 0.03f,
            .colors = {{1, 0.92f, 0.6f}},
            .endTint = {1, 0.4f, 0.1f},
            .texture = stampTexture(Stamp::Dot),
            .blend = Material::Blend::Additive};
}

ParticleStyle smoke()
{
    // Growth takes a puff of 0.5 m to 1.6 m, while drag slows its rise. It is at full alpha only
    // from 0.1 to 0.2 of its life.
    return {.rate = 14,
            .area = Vec3(0.2f),
            .direction = worldUp,
            .coneAngle = 30,
            .speed = {0.8f, 1.6f},
            .drag = 0.6f,
            .lifetime = {0.9f, 1.5f},
            .size = {0.3f, 0.5f},
            .growth = 3.2f,
            .spin = 50,
            .colors = {{0.85f, 0.85f, 0.88f, 0.35f}},
            .fadeIn = 0.1f,
            .fadeOut = 0.8f,
            .texture = stampTexture(Stamp::Dot)};
}

ParticleStyle flames()
{
    // The end tint multiplies, so it needs a red above 1: the blue (0.55, 0.75, 1) ends as the
    // orange (0.99, 0.45, 0.15).
    return {.rate = 110,
            .followsObject = true,
            .direction = -worldForward,
            .coneAngle = 4,
            .speed = {4, 6},
            .lifetime = {0.12f, 0.2f},
            .size = {0.22f, 0.3f},
            .growth = 0.35f,
            .stretch = 0.03f,
            .colors = {{0.55f, 0.75f, 1}},
            .endTint = {1.8f, 0.6f, 0.15f},
            .texture = stampTexture(Stamp::Glow),
            .blend = Material::Blend::Additive};
}

ParticleStyle confetti()
{
    // Drag and pull balance at 3.5 / 2 = 1.75 m/s, the speed at which the scraps end up falling.
    // With no duration, 50 a second go on after the first 70 until the emitter is stopped.
    return {.rate = 50,
            .burst = 70,
            .area = {2, 0, 2},
            .direction = worldUp,
            .coneAngle = 40,
            .speed = {5, 11},
            .acceleration = {0, -3.5f, 0},
            .drag = 2,
            .sway = 0.15f,
            .lifetime = {2.5f, 4},
            .size = {0.06f, 0.1f},
            .spin = 260,
            .tumbles = true,
            .colors = {Color::hex(0xFF3B5C), Color::hex(0xFFD21E), Color::hex(0x2ED6FF), Color::hex(0x5CF06A),
                       colors::white},
            .fadeOut = 0.15f};
}

ParticleStyle burst(Color color)
{
    // The short duration adds no particles, as the rate is 0; it ends the run, so that an emitter
    // can destroy its object once the last glint is gone. Drag keeps the fastest within 6 / 4 =
    // 1.5 m.
    return {.burst = 28,
            .duration = 0.1f,
            .coneAngle = 180,
            .speed = {2.5f, 6},
            .drag = 4,
            .lifetime = {0.35f, 0.7f},
            .size = {0.25f, 0.5f},
            .growth = 0.3f,
            .colors = {color, lerp(color, colors::white, 0.5f)},
            .texture = stampTexture(Stamp::Glow),
            .blend = Material::Blend::Additive};
}

}  // namespace pellion::particles
