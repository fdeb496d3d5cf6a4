/*
 * Defines the two waiting scenes as templates, each pairing a scene name with the function that
 * fills its root. The splash shows a slowly growing picture and a bar that first sweeps and is
 * then covered by real progress, while the loading scene has a single bar driven by its script.
 * Both share the tip line and the bar's width. The loading scene's backdrop is a function of its
 * own, so that another screen can show the same picture.
 */
#include "content/launch/launch_scenes.h"

#include "content/theme/effects.h"
#include "core/global_strings_container.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/launch/loading_smooth_scene_script.h"
#include "menus/launch/splash_dunle.h"
#include "menus/launch/tips_script.h"
#include "menus/widgets/button_fill_tweener.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr float barWidth = 720;

// The height counts up from the bottom edge: 28 on the splash, which is under its bar at 84, and
// 48 on the loading screen. The text starts empty, and the script is given both the line and the
// tips to put in it.
void addTip(ui::Builder screen, float height)
{
    auto line = screen.row("tip", 14).at(bottom, {0, height});
    line.badge("tipMark", "TIP");
    auto& script = line.add<TipsScript>();
    script.tipsText = line.body("tipsText", "");
    script.tips = {
        "Pass close to a car at speed to score a near miss.",
        "Near misses in quick succession build a combo.",
        "On a two-way road, the oncoming lanes score the most.",
        "Save your nitro for a stretch of open road.",
        "Winning new levels opens new roads, paints and suits.",
        "Come back every day: the seventh daily reward is a bike.",
        "Prefer to tilt? Choose your controls in the settings.",
    };
}

/// The camera seems to creep down the road.
void addSunsetRoad(ui::Builder canvas)
{
    // The picture grows to 1.12 of its size over 9 seconds, slowing towards the end. Since it
    // grows and does not shrink, it keeps covering what it covered at the start.
    auto& zoom = canvas.screen("picture", "ui/splash").add<DesignerTween>([](SceneObject& picture) -> Tween& {
        return tweenScale(picture, Vec3(1.12f), 9).ease(Ease::OutSine);
    });
    zoom.autoPlay = DesignerTween::AutoPlay::Once;
    ui::addEdgeShade(canvas, bottom, 260);
}

void buildSplash(SceneObject& root)
{
    auto canvas = ui::Builder(root).canvas("splashCanvas");
    addSunsetRoad(canvas);
    ui::slideIn(canvas.image("logo", "ui/logo", {820, 200}).at(top, {0, -48}), {-1300, 0}, 0.3f);

    auto& splash = canvas.add<SplashDunle>();
    splash.loadingStrings = {"STARTING ENGINES.."};
    splash.loadingStatusText = canvas.title("loadingStatusText", "LOADING..").fontSize(44).at(bottom, {0, 116});

    // The data's load reports no progress, so the bar sweeps until the menu's load covers it.
    auto bar = canvas.progressBar("sweep", palette::amber).size(barWidth, 24).at(bottom, {0, 84});
    bar.part("fill").add<ButtonFillTweener>();
    // This is the layer that covers the sweep. It is stretched over the same bar, 3 units in from
    // each edge, and its gold fill is the part that the slider moves.
    auto progress = bar.group("slider").stretch(ui::Insets::all(3));
    auto fill = progress.shape("loaded", palette::gold, {}, 3).stretch();
    fill.get<ui::Image>().slant = theme::slant;
    splash.slider = progress.add<ui::Slider>();
    // The slider only displays progress, so the player must not be able to drag it. It has no look
    // of its own either, as the bar around it is already drawn.
    splash.slider->usable = false;
    splash.slider->look = ui::Look::none();
    splash.slider->fill = fill;
    // Anchored to the bar's right end but pivoted on its own left, the number starts 16 units past
    // the bar and grows away from it, however many digits it has.
    splash.loadingText = bar.number("loadingText", "").fontSize(26).at(right, {16, 0}).pivot(left);

    addTip(canvas, 28);
}

void buildLoading(SceneObject& root)
{
    auto screen = addLoadingBackdrop(ui::Builder(root).canvas("loadingCanvas"), "loadingScreen");
    auto& loading = screen.add<LoadingSmoothSceneScript>();
    // The offset puts the bar below the backdrop's title, which sits at -90, so moving either
    // means checking the other.
    auto bar = screen.progressBar("loadingSlider", palette::amber, 0.6f).size(barWidth, 24).offset({0, -160});
    loading.loadingSlider = bar;
    loading.loadingText = bar.number("loadingText", "").fontSize(26).at(right, {16, 0}).pivot(left);
    addTip(screen, 48);
}

}  // namespace

Template splashScene()
{
    return {GlobalStringsContainer::HOMESCENENAME, buildSplash};
}

Template loadingScene()
{
    return {GlobalStringsContainer::LOADINGSCENENAME, buildLoading};
}

// The caller chooses the name and gets the screen back, to add its own parts to it as buildLoading
// does with its bar and tip.
ui::Builder addLoadingBackdrop(ui::Builder canvas, std::string name)
{
    auto screen = canvas.screen(std::move(name));
    screen.image("rider", "ui/rewards/rider", {400, 280}).offset({0, 100});
    screen.title("title", "GET READY!").offset({0, -90});
    return screen;
}

}  // namespace pellion
