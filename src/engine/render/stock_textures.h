#pragma once

#include "engine/render/texture.h"

namespace pellion {

/// White shapes for particles, flares and shadows, computed at first use.
enum class Stamp {
    Glow,    // a bright core in a wide halo
    Dot,     // a soft-edged disc
    Shadow,  // a rounded rectangle with a wide soft edge
};

const TexturePtr& stampTexture(Stamp stamp);

/// Tiles without a seam. Red holds billows, green the same billows a little further on, blue a fine grain.
Texture& noiseTexture();

}  // namespace pellion
