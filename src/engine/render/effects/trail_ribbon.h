#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <deque>

namespace pellion {

/// A band that its object leaves behind as it moves. Call `clear` after a teleport; disabling clears it too.
class TrailRibbon final : public Effect {
public:
    enum class Shape {
        Wall,    // stands on the path, along the object's up
        Flat,    // lies across the path, along the object's right
        Facing,  // turns its face to the camera
    };

    Shape shape = Shape::Wall;
    float width = 1;       // metres
    float tailWidth = 1;   // as a share of `width`
    float lifetime = 3;    // seconds
    float spacing = 0.5f;  // metres between corners
    Color color;
    float fadeShare = 0.25f;  // the last part of its life, in which it fades out
    bool emitting = true;     // after a pause the band starts afresh

    /// The texture's u runs from the head to the tail, and its v from a wall's top to its foot.
    Material material;

    TrailRibbon();

    void clear() { corners_.clear(); }
    bool isEmpty() const { return corners_.empty(); }

    void advance(float seconds) override;
    void collect(DrawList& list) override;

private:
    struct Corner {
        Vec3 position;
        Vec3 across;
        double laidAt;
        bool joined;  // to the corner before it
    };

    void onDisable() override;
    std::pair<Vertex, Vertex> edgesAt(std::size_t index, Vec3 eye) const;

    std::deque<Corner> corners_;  // oldest first; the newest follows the object
    double clock_ = 0;
    bool wasEmitting_ = false;
    Mesh mesh_;
};

}  // namespace pellion
