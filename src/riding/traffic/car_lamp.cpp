/*
 * Passes one brightness on to all glowing meshes of a lamp, and lets a pair of lamps take turns.
 */
#include "riding/traffic/car_lamp.h"

#include "engine/render/mesh_renderer.h"

namespace pellion {

void CarLamp::setIntensity(float intensity)
{
    intensity_ = intensity;
    for (const auto& glow : glows_) {
        glow->tint.a = intensity;
        glow->setEnabled(intensity > dimmestDrawn);
    }
}

void CarLamp::onCreate()
{
    glows_ = object().getAllInChildren<MeshRenderer>();
    setIntensity(intensity_);
}

void Beacons::onUpdate()
{
    // With a period of 0.6 the left lamp has the first 0.3 seconds and the right one the rest.
    const bool isLeftLit = repeat(Time::sinceSceneLoad(), period) < period / 2;
    left->setIntensity(isLeftLit ? 1 : 0);
    right->setIntensity(isLeftLit ? 0 : 1);
}

}  // namespace pellion
