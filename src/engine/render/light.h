#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace pellion {

/// Shines along its object's +z. A picture takes the brightest sun and the spot nearest to the camera.
class Light final : public Component {
public:
    enum class Kind { Sun, Spot };

    Kind kind = Kind::Sun;
    Color color;
    float intensity = 1;  // a headlight wants about 15
    LayerMask layers = allLayers;
    float range = 70;      // metres; spot only
    float coneAngle = 60;  // degrees, from edge to edge; spot only

    explicit Light(Kind lightKind = Kind::Sun) : kind(lightKind) {}

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
