/*
 * Typesets marked-up text and draws it as one mesh, with a quad for each placed character and the
 * shared glyph atlas as its texture. `collect` rebuilds the mesh each time, so a change to the
 * public fields shows without further notice.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/typesetter.h"

namespace pellion {

TextRenderer::TextRenderer(std::string words)
    : text(std::move(words)), material_(effectMaterial(nullptr, Material::Blend::Alpha))
{
    material_.shader = Shader::Lettering;
}

void TextRenderer::buildMesh()
{
    const ui::Font* face = font ? font : ui::Font::standard();
    // Chosen so that capitals come out `height` tall: a cap height of 0.7 and a height of 0.1 give
    // an em of about 0.143.
    const float em = height / face->capHeight();
    const ui::TypesetText set = ui::typeset(ui::parseMarkup(text), {.font = face, .size = em, .alignment = alignment});

    mesh_.clear();
    for (const ui::PlacedCharacter& character : set.characters) {
        const ui::GlyphPicture& glyph = face->picture(character.style.code);
        const auto corner = [&](Vec2 at) {
            return Vertex{Vec3(character.pen + glyph.box.at(at) * em, 0), -worldForward, glyph.uv.at(at),
                          vertexColor(character.style.color.value_or(color))};
        };
        mesh_.addQuad(corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0}));
    }
}

void TextRenderer::collect(DrawList& list)
{
    buildMesh();
    material_.setTexture(property::mainTexture, ui::GlyphAtlas::shared().texture());
    // The item points at this renderer's own mesh and material, so the renderer must outlive its
    // use.
    list.add({.mesh = &mesh_,
              .material = &material_,
              .transform = object().worldMatrix(),
              .layer = object().layer(),
              .correction = roundingLoss(object())});
}

}  // namespace pellion
