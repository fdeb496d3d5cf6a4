#pragma once

#include "engine/render/material.h"

namespace pellion {

/// What a `ParticleEmitter` throws out. Lengths are metres and times seconds.
struct ParticleStyle {
    /// Each particle draws its own value between the two.
    struct Spread {
        float least = 0;
        float most = 0;
    };

    float rate = 0;      // per second
    int burst = 0;       // at the start of each run
    float duration = 0;  // of a run; 0 goes on until stopped
    int limit = 400;     // alive at once

    bool followsObject = false;     // the particles move and turn with the emitter, instead of staying in the world
    Vec3 area{0};                   // the sides of the box, about the emitter, in which they appear
    Vec3 direction = worldForward;  // in the emitter's axes
    float coneAngle = 0;            // degrees that they may stray from it; 180 is every way
    Spread speed{1, 1};
    Vec3 acceleration{0};  // in the world's axes, or the emitter's when they follow it
    float drag = 0;        // per second
    float sway = 0;        // how far they drift from side to side

    Spread lifetime{1, 1};
    Spread size{0.2f, 0.2f};
    float growth = 1;      // the size at death over the size at birth
    float stretch = 0;     // drawn as a streak, as long as this many seconds of its travel
    float spin = 0;        // degrees per second at most, either way
    bool tumbles = false;  // flips over like a scrap of paper

    std::vector<Color> colors{Color()};  // each takes one
    Color endTint;                       // multiplies that colour more and more with age
    float fadeIn = 0;                    // shares of its life
    float fadeOut = 0.5f;
    TexturePtr texture;  // a streak flies toward its top; none draws plain squares
    Material::Blend blend = Material::Blend::Alpha;
};

/// Starting points, to be adjusted where they are used.
namespace particles {

/// These two fill a space that follows the emitter: put it about 10 m ahead of the camera.
ParticleStyle rain();
ParticleStyle snow();

ParticleStyle sparks();
ParticleStyle smoke();
/// A jet along the emitter's -z.
ParticleStyle flames();
ParticleStyle confetti();
/// One short shower of glints.
ParticleStyle burst(Color color);

}  // namespace particles
}  // namespace pellion
