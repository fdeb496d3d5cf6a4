/*
 * Packs a `SkyLook` into the numbers, colours and vectors of a new material, from which the sky
 * shader computes the picture.
 */
#include "engine/render/sky.h"

namespace pellion {

MaterialPtr makeSky(const SkyLook& look)
{
    MaterialPtr sky = Material::make(Shader::Sky);
    sky->setNumber(property::exposure, 1);
    sky->setColor(property::zenithColor, look.zenith);
    sky->setColor(property::horizonColor, look.horizon);
    sky->setColor(property::sunColor, look.sunColor);
    // Normalized here, so a look may give a direction of any length but zero.
    sky->setVector(property::sunDirection, {glm::normalize(look.sunDirection), 0});
    sky->setNumber(property::sunSize, look.sunSize);
    sky->setNumber(property::sunGlow, look.sunGlow);
    sky->setNumber(property::clouds, look.clouds);
    sky->setColor(property::cloudColor, look.cloudColor);
    sky->setColor(property::cloudShade, look.cloudShade);
    sky->setNumber(property::stars, look.stars);
    return sky;
}

}  // namespace pellion
