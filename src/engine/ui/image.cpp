#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/paint/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellion::ui {

namespace {

constexpr float edgePixels = 1.3f;        // the width over which a crisp edge is smoothed
constexpr float corePixels = 64 * 64;     // a shape's inside is worth a cheaper shader from this area up
constexpr float thinnestPlainPixels = 6;  // a thinner line would flicker without smoothed edges

/// A convex part of the plane.
using Region = std::vector<HalfPlane>;

/// The side that lies clockwise of a ray from the centre, its angle being in degrees clockwise from the top.
HalfPlane clockwiseOf(Vec2 centre, float degrees)
{
    const Vec2 normal(std::cos(degrees * degreesToRadians), -std::sin(degrees * degreesToRadians));
    return {normal, glm::dot(normal, centre)};
}

std::vector<Region> sectors(Vec2 centre, float start, float sweep)
{
    const int count = std::abs(sweep) < 180 ? 1 : 2;
    const float step = std::abs(sweep) / static_cast<float>(count);
    std::vector<Region> regions;
    for (int i = 0; i < count; ++i) {
        const float from = std::min(start, start + sweep) + step * static_cast<float>(i);
        const HalfPlane beyond = clockwiseOf(centre, from + step);
        regions.push_back({clockwiseOf(centre, from), {-beyond.normal, -beyond.offset}});
    }
    return regions;
}

std::vector<Region> filledRegions(const Image& image, const Box& box)
{
    const float amount = std::min(image.fillAmount, 1.0f);
    if (image.fill == Image::Fill::Radial && std::abs(image.fillSweep * amount) < 360) {
        return sectors(box.centre(), image.fillStart, image.fillSweep * amount);
    }
    if (amount == 1 || image.fill == Image::Fill::Radial) {
        return {Region{}};
    }
    // The fill grows from the left edge.
    const Vec2 normal(-1, 0);
    return {{{normal, glm::dot(normal, box.at(Vec2(amount)))}}};
}

/// One of the nine cells into which `inner` cuts `outer`, counted by rows from the bottom left.
Box ninth(const Box& outer, const Box& inner, int index)
{
    const std::array lines = {outer.min, inner.min, inner.max, outer.max};
    const int column = index % 3;
    const int row = index / 3;
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

constexpr int middleNinth = 4;

/// Draws the layers of one image, all cut to its filled part.
struct Layers {
    DrawList& list;
    std::vector<Region> regions;

    void add(const Brush& brush, const Ink& ink, const Box& piece) const
    {
        for (const Region& region : regions) {
            list.add(brush, ink, piece, region);
        }
    }

    void addShape(const Brush& brush, Ink ink, bool withCore) const
    {
        const float pixel = brush.unitsPerPixel();
        ink.shading = ink.texture ? Shading::ShapedPicture : Shading::Shape;
        ink.softness = std::max(ink.softness, edgePixels * pixel);
        ink.radius = std::min({ink.radius, ink.area.size().x / 2, ink.area.size().y / 2});

        // A rounded corner takes 1 - 1/sqrt(2) of its radius off the largest box inside.
        const Box outer = ink.area.grown(ink.softness / 2);
        const Box core = ink.area.grown(-(0.3f * ink.radius + ink.rimWidth + ink.softness / 2));
        if (core.empty() || core.size().x * core.size().y < corePixels * pixel * pixel) {
            add(brush, ink, outer);
            return;
        }
        for (int cell = 0; cell < 9; ++cell) {
            if (cell != middleNinth) {
                add(brush, ink, ninth(outer, core, cell));
            }
        }
        if (withCore) {
            ink.shading = ink.texture ? Shading::Picture : Shading::Flat;
            ink.rimColor.a = 0;
            add(brush, ink, core);
        }
    }
};

Box pictureArea(Image::Fit fit, const Box& box, const Texture* texture)
{
    if (!texture || fit == Image::Fit::Stretch) {
        return box;
    }
    const Vec2 texels(texture->size());
    const Vec2 scales = box.size() / texels;
    const float scale = fit == Image::Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return {box.centre() - texels * scale / 2.0f, box.centre() + texels * scale / 2.0f};
}

bool needsSmoothEdges(const Brush& brush, const Box& box)
{
    const bool upright = brush.toScreen.xAxis.y == 0 && brush.toScreen.yAxis.x == 0;
    return !upright || std::min(box.size().x, box.size().y) < thinnestPlainPixels * brush.unitsPerPixel();
}

}  // namespace

void Image::paint(DrawList& list, const Brush& inherited, const Box& box) const
{
    Texture* texture = sprite.texture();
    if (box.empty() || fillAmount <= 0 || (sprite && !texture)) {
        return;
    }
    const Brush brush = inherited.leaning(slant, box.centre().y).faded(color.a);
    const Box picture = pictureArea(fit, box, texture);
    const Box area = picture.overlap(box);
    const Layers layers{list, filledRegions(*this, area)};

    const bool shaped =
        cornerRadius > 0 || border.width > 0 || slant != 0 || (!texture && needsSmoothEdges(brush, area));
    const auto addLayer = [&](const Brush& layerBrush, const Ink& layer) {
        if (shaped) {
            layers.addShape(layerBrush, layer, !hollow);
        } else {
            layers.add(layerBrush, layer, area);
        }
    };

    const Color solid = color.withAlpha(hollow ? 0 : 1);
    Ink ink{.shading = texture ? Shading::Picture : Shading::Flat, .area = area, .color = solid};
    ink.endColor = hollow ? solid : gradient.value_or(solid);
    ink.horizontalGradient = horizontalGradient;
    ink.texture = texture;
    ink.pictureArea = picture;
    ink.radius = cornerRadius;

    if (shadow.color.a > 0) {
        Ink under = ink;
        under.color = shadow.color;
        under.endColor = shadow.color;
        if (texture && !shaped) {
            addLayer(brush.moved(shadow.offset), under);
        } else {
            under.texture = nullptr;
            under.softness = 2 * shadow.softness;
            under.radius = std::max(cornerRadius, shadow.softness);
            if (hollow) {
                // A frame's shadow is a frame too.
                under.color = under.endColor = colors::clear;
                under.rimColor = shadow.color;
                under.area = area.grown(shadow.softness / 2);
                under.radius += shadow.softness / 2;
                under.rimWidth = border.width + shadow.softness;
            }
            // The middle of the shadow would only be painted over.
            const bool hidden = brush.tint.a * ink.endColor.a >= 1 && glm::length(shadow.offset) <= shadow.softness;
            layers.addShape(brush.moved(shadow.offset), under, !hidden);
        }
    }
    ink.rimColor = border.color;
    ink.rimWidth = border.width;
    addLayer(brush, ink);
}

}  // namespace pellion::ui
