/*
 * Records the object's path as a queue of timed corners and turns each joined pair into a quad.
 * `advance` drops old corners at the front and lays new ones at the back; `collect` builds the
 * mesh anew for each camera, as a facing band depends on the eye.
 */
#include "engine/render/effects/trail_ribbon.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace pellion {

TrailRibbon::TrailRibbon() : material(effectMaterial(nullptr, Material::Blend::Additive)) {}

void TrailRibbon::onDisable()
{
    Effect::onDisable();
    clear();
}

void TrailRibbon::advance(float seconds)
{
    clock_ += seconds;
    // The oldest corner stays until the next has expired too, so that the tail shrinks smoothly.
    while (!corners_.empty() && clock_ - corners_[std::min<std::size_t>(1, corners_.size() - 1)].laidAt > lifetime)
        corners_.pop_front();

    if (emitting) {
        // `wasEmitting_` may still be true after `clear`, so the queue is checked as well.
        const bool joined = wasEmitting_ && !corners_.empty();
        // The newest corner is replaced each frame until it lies `spacing` from the one before. At
        // steps of 0.2 m and a spacing of 0.5 m, the third step fixes it. The first corner of a
        // band is not joined and must stay, or the band would lose its start.
        const bool headIsLoose = joined && corners_.size() > 1 && corners_.back().joined &&
                                 glm::distance(corners_.end()[-2].position, corners_.back().position) < spacing;
        if (headIsLoose)
            corners_.pop_back();
        corners_.push_back(
            {object().position(), shape == Shape::Wall ? object().up() : object().right(), clock_, joined});
    }
    wasEmitting_ = emitting;
}

std::pair<Vertex, Vertex> TrailRibbon::edgesAt(std::size_t index, Vec3 eye) const
{
    const Corner& corner = corners_[index];
    const float age = clamp01(float(clock_ - corner.laidAt) / lifetime);
    Vec3 across = corner.across;
    if (shape == Shape::Facing) {
        // Taking the direction from neighbour to neighbour smooths bends. It does not look back
        // over a break, where the corner before belongs to another band.
        const Vec3 along = corners_[std::min(index + 1, corners_.size() - 1)].position -
                           corners_[corner.joined && index > 0 ? index - 1 : index].position;
        across = normalized(glm::cross(along, eye - corner.position));
    }
    across *= width * lerp(1, tailWidth, age);

    // A wall rises from the path; the other shapes are centred on it.
    const Vec3 foot = shape == Shape::Wall ? corner.position : corner.position - across / 2.0f;
    // With a share of 0.25 the alpha is whole until 0.75 of the life and half at 0.875. The lower
    // bound prevents division by zero.
    const auto bytes = vertexColor(color.withAlpha(color.a * clamp01((1 - age) / std::max(fadeShare, 1e-4f))));
    return {{foot + across, worldUp, {age, 0}, bytes}, {foot, worldUp, {age, 1}, bytes}};
}

void TrailRibbon::collect(DrawList& list)
{
    mesh_.clear();
    for (std::size_t index = 1; index < corners_.size(); ++index) {
        // An unjoined corner starts a new band, so the gap before it stays open.
        if (!corners_[index].joined)
            continue;
        const auto [olderTop, olderFoot] = edgesAt(index - 1, list.eye);
        const auto [top, foot] = edgesAt(index, list.eye);
        mesh_.addQuad(olderTop, top, foot, olderFoot);
    }
    list.add({.mesh = &mesh_, .material = &material, .layer = object().layer()});
}

}  // namespace pellion
