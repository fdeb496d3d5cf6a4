/*
 * Adds motion, shade and callbacks to widgets that are already built, and hands the same widget
 * back so that calls can be nested. The two movements are recipes given to a DesignerTween, which
 * plays them when the widget is shown.
 */
#include "content/theme/effects.h"

#include "core/behaviours/event_relays.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"

namespace pellion::ui {
namespace {

Builder playWhenShown(Builder widget, DesignerTween::Recipe recipe)
{
    widget.add<DesignerTween>(std::move(recipe)).autoPlay = DesignerTween::AutoPlay::WhenShown;
    return widget;
}

}  // namespace

Builder slideIn(Builder widget, Vec2 distance, float lag)
{
    // The resting place is read now and kept in the recipe, so moving the widget later would not
    // change where it lands.
    const Vec3 place = widget.object().localPosition();
    return playWhenShown(widget, [=](SceneObject& object) -> Tween& {
        // The lag makes the glide longer and does not delay its start: with 0.1 it takes 0.4
        // seconds, setting off together with its neighbours.
        return tweenLocalPosition(object, place, 0.3f + lag)
            .from(place + Vec3(distance, 0))
            .ease(Ease::OutCubic)
            .unscaled();
    });
}

Builder breathe(Builder widget, float scale)
{
    return playWhenShown(widget, [scale](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(scale), 0.7f)
            .from(Vec3(1))
            .ease(Ease::InOutSine)
            .loops(forever, Loop::Yoyo)
            .unscaled();
    });
}

Builder addEdgeShade(Builder parent, Vec2 edge, float height)
{
    // The width of 0 becomes the parent's full width once the anchors below span it.
    const Builder shade = parent.shape("shade", palette::ink.withAlpha(0.9f), {0, height}).at(edge);
    shade.get<Rect>().anchorMin.x = 0;
    shade.get<Rect>().anchorMax.x = 1;
    shade.get<Image>().gradient = palette::ink.withAlpha(0);
    // A gradient can only fade downward.
    if (edge == anchor::bottom)
        shade.pivot(anchor::centre).offset({0, height / 2}).turn(180);
    return shade;
}

Builder whenShown(Builder widget, std::function<void()> action)
{
    auto& relay = widget.add<CallEventOnEnable>();
    relay.eventToInvoke.add(relay, std::move(action));
    return widget;
}

}  // namespace pellion::ui
