#include "content/arena/screens/match_screens.h"
#include "kits/indicators/off_screen_indicator.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr float disc = 999;  // a corner radius

struct Mark {
    Icon icon;
    Color color;
    float size;    // of its badge
    float height;  // metres above its target; at 0 it is marked only at the screen's edge
};

void addBadge(ui::Builder parent, const Mark& mark, float size)
{
    const auto badge = parent.shape("badge", mark.color, Vec2(size), disc);
    badge.get<ui::Image>().border = {palette::ink, size / 16};
    badge.icon("icon", mark.icon, size * 0.62f).color(palette::ink);
}

void addPointer(ui::Builder parent, const Mark& mark, float degrees)
{
    const auto arrow = parent.group("arrow").size(mark.size, mark.size).turn(degrees);
    arrow.icon("tip", Icon::Play, mark.size * 0.6f).color(mark.color).offset({0, mark.size * 0.66f}).turn(90);
}

IndicatorStyle styleOf(Mark mark)
{
    const auto buildMarker = [mark](SceneObject& root) {
        const auto marker = ui::Builder(root).size(0, 0).opacity(0.9f);
        const auto offScreen = marker.group("offScreen").hidden();
        addPointer(offScreen, mark, 0);
        addBadge(offScreen, mark, mark.size);

        const auto onScreen = marker.group("onScreen").offset({0, mark.size * 0.7f}).scale(0.8f).hidden();
        if (mark.height > 0) {
            addPointer(onScreen, mark, 180);
            addBadge(onScreen, mark, mark.size);
        }
    };
    const auto buildBlip = [mark](SceneObject& root) {
        const auto blip = ui::Builder(root).size(0, 0);
        if (mark.height > 0)
            addBadge(blip, mark, 20);
        else
            blip.shape("dot", mark.color, {10, 10}, disc).get<ui::Image>().border = {palette::ink, 1};
    };
    return {{"marker", buildMarker}, {"blip", buildBlip}, mark.height};
}

}  // namespace

void addTargetIndicators(ui::Builder hud)
{
    auto& indicator = hud.add<OffScreenIndicator>();
    indicator.runOrder = 100;  // after the camera has moved
    indicator.canvas = hud.group("indicators");
    indicator.edgeMargin = {64, 110};
    // The match counts from the end: a rider who carries the flag, the flag, the goal; any others are riders.
    indicator.styles = {
        styleOf({Icon::Helmet, palette::orange, 30, 0}),
        styleOf({Icon::Target, palette::green, 52, 7}),
        styleOf({Icon::Flag, palette::gold, 52, 7}),
        styleOf({Icon::Flag, palette::red, 52, 6}),
    };
}

}  // namespace pellion
