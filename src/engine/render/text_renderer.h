#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pellion {

namespace ui {
class Font;
}

/// Unlit text in its object's x-y plane, to be read by one who looks along the object's +z.
class TextRenderer final : public Drawable {
public:
    std::string text;
    const ui::Font* font = nullptr;  // none for the standard one
    float height = 0.1f;             // metres, of a capital
    Vec2 alignment{0.5f, 0.5f};      // the point of the text, from its bottom left corner, that lies on the object
    Color color;

    explicit TextRenderer(std::string words = {});

    void collect(DrawList& list) override;

private:
    void buildMesh();

    Mesh mesh_;
    Material material_;
};

}  // namespace pellion
