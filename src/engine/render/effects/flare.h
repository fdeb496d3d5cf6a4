#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace pellion {

class Camera;

/// Lets several flares be handed from one camera to another at once.
class FlareBatch final : public Component {
public:
    Ref<Camera> camera;  // the only one that draws the batch; empty for all
};

/// The glare around a lamp or the sun, scaled by the atmosphere's `flareStrength`. What stands in front hides it.
class Flare final : public Drawable {
public:
    Color color;
    float size = 1;         // metres across
    float leastAngle = 0;   // degrees across, below which distance does not shrink it
    float streak = 0;       // length of a level streak through it, in sizes
    bool directed = false;  // seen only from the side that its object's +z points to
    Ref<FlareBatch> batch;

    explicit Flare(Color glareColor = {}, float glareSize = 1);

    void collect(DrawList& list) override;

private:
    Material glare_;
};

}  // namespace pellion
