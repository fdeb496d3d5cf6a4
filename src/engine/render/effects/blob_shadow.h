#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace pellion {

/// A soft patch on the ground under its object. It stays level however the object leans, and fades as that rises.
class BlobShadow final : public Drawable {
public:
    Vec2 size;  // metres across and along the object, soft edge included
    Color color{0, 0, 0.03f, 0.6f};
    float fadeHeight = 4;  // metres above the atmosphere's ground at which it is gone

    explicit BlobShadow(Vec2 patchSize = {1.1f, 2.8f});

    void collect(DrawList& list) override;

private:
    Material material_;
};

}  // namespace pellion
