/*
 * Keeps one marker widget for each marked object and moves it every late update. Removal only
 * empties the target reference; the next late update then destroys the marker and drops the entry,
 * which is also how destroyed targets are cleared away. Placement switches between the marker's
 * two parts depending on whether the point is in view.
 */
#include "kits/indicators/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace pellion {

void OffScreenIndicator::add(SceneObject& target, int style)
{
    remove(target);
    const Ref<SceneObject> marker = instantiate(styles.at(style).marker, canvas);
    indicators_.push_back({target, style, marker, marker->descendant("onScreen"), marker->descendant("offScreen"),
                           marker->descendant("arrow")});
    // Placed at once, so that the marker need not wait for the next late update.
    place(indicators_.back());
}

void OffScreenIndicator::remove(const SceneObject& target)
{
    for (Indicator& indicator : indicators_) {
        if (indicator.target.get() == &target)
            indicator.target = {};
    }
}

void OffScreenIndicator::onLateUpdate()
{
    for (const Indicator& indicator : indicators_) {
        if (indicator.target)
            place(indicator);
        else
            indicator.marker->destroy();
    }
    // Entries go only after the loop has destroyed their markers, as they hold the references to
    // them.
    std::erase_if(indicators_, [](const Indicator& indicator) { return !indicator.target; });
}

void OffScreenIndicator::place(const Indicator& indicator) const
{
    const auto camera = Camera::main();
    if (!camera)
        return;

    const Vec3 point = indicator.target->position() + worldUp * styles[indicator.style].height;
    const Vec3 seen = camera->worldToViewport(point);
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    const bool isInView = seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;

    SceneObject& marker = *indicator.marker;
    indicator.onScreen->setActive(isInView);
    indicator.offScreen->setActive(!isInView);
    if (isInView) {
        marker.setLocalPosition(Vec3((Vec2(seen) - 0.5f) * ui::canvasSize(), 0));
        return;
    }

    // The further behind the camera a target is, the nearer the bottom of the screen it shows.
    const Vec3 local = camera->object().toLocal(point);
    // A target straight behind, at local (0, 0, -10), gives atan2(-10, 0), which is -90 degrees:
    // the bottom of the screen.
    const float angle = std::atan2(local.y + std::min(local.z, 0.0f), local.x);
    const Vec2 reach = ui::canvasSize() * 0.5f - edgeMargin;
    marker.setLocalPosition({reach.x * std::cos(angle), reach.y * std::sin(angle), 0});
    // The arrow is drawn pointing up, so a target to the right, at angle 0, needs a turn of -90.
    indicator.arrow->setLocalEuler({0, 0, glm::degrees(angle) - 90});
}

}  // namespace pellion
