/*
 * Redraws the map late in each frame from world positions, with the world's origin at the widget's
 * centre. The target's marker is placed first, then the blips, style by style, from the indicator
 * list. Blips are kept per style and handed out afresh each frame, so none belongs to a particular
 * indicator.
 */
#include "kits/indicators/mini_map.h"

#include "engine/ui/rect.h"
#include "kits/indicators/off_screen_indicator.h"

namespace pellion {

void MiniMap::onLateUpdate()
{
    // Measuring the widget walks its parents up to the screen, and the blips inside it do not change its size.
    const Vec2 size = ui::sizeOf(object());

    targetMarker->setActive(static_cast<bool>(target));
    if (target) {
        targetMarker->setLocalPosition(placeOf(*target, size));
        targetMarker->setLocalEuler({0, 0, -headingOf(target->forward())});
    }

    blipsByStyle_.resize(indicators->styles.size());
    for (int style = 0; style < indicators->styleCount(); ++style)
        showBlips(style, size);
}

void MiniMap::showBlips(int style, Vec2 size)
{
    auto& made = blipsByStyle_[style];
    std::size_t used = 0;
    for (const auto& indicator : indicators->indicators()) {
        // A removed indicator stays listed with an empty target until its owner's next late
        // update.
        if (indicator.style != style || !indicator.target)
            continue;
        if (used == made.size())
            made.push_back(instantiate(indicators->styles[style].blip, blips));
        made[used++]->setLocalPosition(placeOf(*indicator.target, size));
    }
    // Surplus blips are hidden and kept for later frames.
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i]->setActive(i < used);
}

Vec3 MiniMap::placeOf(const SceneObject& subject, Vec2 size) const
{
    const Vec3 position = subject.position();
    // On a widget 200 wide with a reach of 160, x = 80 gives 0.5 and lands 50 right of the centre;
    // x = 400 is clamped to the edge.
    const Vec2 share = glm::clamp(Vec2(position.x, position.z) / reach, -1.0f, 1.0f);
    return Vec3(share * size * 0.5f, 0);
}

}  // namespace pellion
