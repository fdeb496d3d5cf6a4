/*
 * Opens font files with FreeType and hands out their measures in ems and their glyphs as pictures
 * in the shared atlas. An outline is traced into straight edges, which the atlas takes in.
 * Advances and pictures are worked out once per character and font, and a character that a font
 * lacks is taken from the standard font.
 */
#include "engine/ui/text/font.h"

#include "engine/base/fault.h"
#include "engine/ui/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>
#include <map>

namespace pellion::ui {

namespace {

constexpr int piecesPerCurve = 8;

std::string findFontFile(const std::string& file)
{
    // The first folder that has the file wins.
    for (const char* folder : {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"}) {
        const auto path = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    throw Fault("The font " + file + " is not installed");
}

/// Turns the curves of a glyph into straight edges, in ems.
struct OutlineTracer {
    float emsPerUnit;
    std::vector<OutlineEdge> edges{};
    Vec2 pen{0};

    Vec2 point(const FT_Vector* vector) const { return Vec2(vector->x, vector->y) * emsPerUnit; }

    void lineTo(Vec2 end)
    {
        // Edges without length are left out.
        if (end != pen) {
            edges.push_back({pen, end});
        }
        pen = end;
    }

    void curveThrough(std::vector<Vec2> controls)
    {
        // The pen goes in front as the curve's start. It is copied before the loop, because
        // lineTo() moves the pen with every piece.
        controls.insert(controls.begin(), pen);
        for (int piece = 1; piece <= piecesPerCurve; ++piece) {
            std::vector<Vec2> points = controls;
            // Blends neighbours until one point is left, which serves curves with one or two
            // control points alike. From (0, 0) by (1, 2) to (2, 0), piece 4 of 8 gives (0.5, 1)
            // and (1.5, 1), then (1, 1). Piece 8 gives the end itself.
            for (size_t count = points.size() - 1; count > 0; --count) {
                for (size_t i = 0; i < count; ++i) {
                    points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(piece) / piecesPerCurve);
                }
            }
            lineTo(points.front());
        }
    }

    static OutlineTracer& of(void* user) { return *static_cast<OutlineTracer*>(user); }

    void trace(FT_Outline& outline)
    {
        // Zeroed, so FreeType neither shifts nor scales the points. Its callbacks are plain
        // functions, hence the tracer travels as the user pointer, and a return of 0 means carry
        // on.
        FT_Outline_Funcs steps{};
        steps.move_to = [](const FT_Vector* to, void* user) {
            // Moves without an edge, so separate contours are not joined.
            of(user).pen = of(user).point(to);
            return 0;
        };
        steps.line_to = [](const FT_Vector* to, void* user) {
            of(user).lineTo(of(user).point(to));
            return 0;
        };
        steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
            of(user).curveThrough({of(user).point(control), of(user).point(to)});
            return 0;
        };
        steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            of(user).curveThrough({of(user).point(first), of(user).point(second), of(user).point(to)});
            return 0;
        };
        FT_Outline_Decompose(&outline, &steps, this);
    }
};

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closes the face as well, since it belongs to the library.
    ~Face() { FT_Done_FreeType(library); }

    float emsPerUnit() const { return 1.0f / static_cast<float>(face->units_per_EM); }
    float ems(FT_Pos units) const { return static_cast<float>(units) * emsPerUnit(); }

    FT_GlyphSlot load(char32_t character) const
    {
        // Unscaled, so measures come in font units. The face has a single slot that the next load
        // overwrites: use the result before loading again. Null when loading fails.
        return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0 ? face->glyph : nullptr;
    }
};

const Font* Font::named(const std::string& file)
{
    static std::map<std::string, std::unique_ptr<Font>> loaded;
    // Fonts are held by pointer and never removed, so the address given out stays good while the
    // program runs. If loading throws, the entry stays empty and the next call tries again.
    auto& font = loaded[file];
    if (!font) {
        font = std::make_unique<Font>(findFontFile(file));
    }
    return font.get();
}

const Font* Font::standard()
{
    static const Font* font = named("play/Play-Bold.ttf");
    return font;
}

Font::Font(const std::string& path) : face_(std::make_unique<Face>())
{
    // The order matters: the face needs the library, and the last test needs the face. On a throw,
    // face_ is destroyed and frees what was opened.
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0 ||
        !FT_IS_SCALABLE(face_->face)) {
        throw Fault("The font " + path + " cannot be read");
    }
    // A digit stands as tall as the capitals, and the display fonts have no proper letters.
    if (const FT_GlyphSlot digit = face_->load('7')) {
        // A digit rising 1400 units above the baseline at 2000 units per em gives 0.7.
        capHeight_ = face_->ems(digit->metrics.horiBearingY);
    }
}

// Defined here, where Face is complete and unique_ptr can delete it.
Font::~Font() = default;

bool Font::borrows(char32_t character) const
{
    // Index 0 means that the font has no such character. The standard font never borrows, or it
    // would call itself without end.
    return FT_Get_Char_Index(face_->face, character) == 0 && this != standard();
}

float Font::advance(char32_t character) const
{
    // The entry is made first, so a character that fails to load is remembered with advance 0 and
    // not tried again.
    const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
    if (isNew) {
        if (borrows(character)) {
            entry->second = standard()->advance(character);
        } else if (const FT_GlyphSlot glyph = face_->load(character)) {
            entry->second = face_->ems(glyph->metrics.horiAdvance);
        }
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) const
{
    const FT_Face face = face_->face;
    // Stays zero for a font without kerning, which then gives 0.
    FT_Vector shift{};
    if (FT_HAS_KERNING(face)) {
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &shift);
    }
    return face_->ems(shift.x);
}

const GlyphPicture& Font::picture(char32_t character) const
{
    const auto [entry, isNew] = pictures_.try_emplace(character);
    if (isNew) {
        if (borrows(character)) {
            // Copies the standard font's picture, so the outline is not added to the atlas a
            // second time.
            entry->second = standard()->picture(character);
        } else if (const FT_GlyphSlot glyph = face_->load(character)) {
            OutlineTracer tracer{face_->emsPerUnit()};
            tracer.trace(glyph->outline);
            entry->second = GlyphAtlas::shared().add(tracer.edges);
        }
    }
    return entry->second;
}

}  // namespace pellion::ui
