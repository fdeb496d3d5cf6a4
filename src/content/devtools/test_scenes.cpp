/*
 * Builds three scenes for trying things out: a car picker, a drivable demo and a set of small
 * probes. Each scene function pairs a name with a build function that fills a root object, using
 * shared helpers for the camera, the screen with its menu button and the bike models. The demo
 * also carries the test panel, with testing switched on.
 */
#include "content/devtools/test_scenes.h"

#include "content/devtools/test_panel.h"
#include "content/dragrace/race_table.h"
#include "content/ride/highway/road_patches.h"
#include "core/global_strings_container.h"
#include "devtools/gui_grid.h"
#include "devtools/probes/idle_probes.h"
#include "devtools/probes/log_probes.h"
#include "devtools/probes/motion_probes.h"
#include "devtools/prototypes/bike.h"
#include "devtools/prototypes/car_selector.h"
#include "devtools/prototypes/gyro_script.h"
#include "devtools/ride/gameplay_test_script.h"
#include "engine/base/number_text.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/ui/controls/scroll_bar.h"

namespace pellion {
namespace {

using namespace ui::anchor;

/// A camera with a sun behind it.
void addView(SceneObject& parent, Vec3 position, Vec3 angles)
{
    SceneObject& sun = parent.addChild("sun");
    // The yaw follows the camera's, 30 degrees off, so the light falls from over the viewer's
    // shoulder whichever way the view faces: a view at -108 gets a sun at -78.
    sun.setLocalEuler({45, angles.y + 30, 0});
    sun.add<Light>();

    SceneObject& view = parent.addChild("camera", position);
    view.tag = "MainCamera";
    view.setLocalEuler(angles);
    auto& camera = view.add<Camera>();
    camera.clear = Camera::Clear::Color;
    camera.background = palette::edge;
}

ui::Builder addScreen(SceneObject& root)
{
    const auto screen = ui::Builder(root).canvas("screen");
    addSceneButton(screen, "menuButton", "MENU", GlobalStringsContainer::MAINMENU).at(topLeft, {24, -24});
    return screen;
}

void addBikeModel(SceneObject& parent, int index)
{
    // The index is the number in the model's name, so 0 loads "bikes/bike0". The model must have a
    // part named "cockpitArms".
    addModel(parent, "bikes/bike" + toText(index)).descendant("cockpitArms").hide();
}

SceneObject& addCarSet(SceneObject& root)
{
    SceneObject& set = root.addChild("carSet");
    // Hidden before it is filled, so the cars are not seen at the spot where they are made.
    set.hide();
    const RaceTable table = RaceTable::load();
    for (const Opponent& opponent : table.opponents) {
        // Table and opponent are copied into the template, so it does not depend on the loop's
        // variables.
        const auto build = [table, opponent](SceneObject& car) {
            addBikeModel(car, opponent.bike);
            table.addCarInfo(car, opponent.stats);
        };
        instantiate({opponent.rider.bikeName, build}, set);
    }
    return set;
}

void addFigures(ui::Builder screen, CarSelector& selector)
{
    const auto figures = screen.panel("figures").asColumn(6).padding(ui::Insets::all(20)).fitContent();
    figures.at(right, {-24, 0});
    selector.NameText = figures.heading("NameText", "");
    const auto addFigure = [&figures](const char* name, const char* words) {
        const auto line = figures.row("line");
        line.caption("words", words).size(150, 30).align(left);
        return line.body(name, "").size(90, 30).align(right);
    };
    selector.MaxSpeedText = addFigure("MaxSpeedText", "Top speed");
    selector.AccelerationText = addFigure("AccelerationText", "Acceleration");
    selector.GearRetentionText = addFigure("GearRetentionText", "Gear retention");
    selector.PowerText = addFigure("PowerText", "Power");
    selector.NitroPowerText = addFigure("NitroPowerText", "Nitro power");
    selector.MassText = addFigure("MassText", "Mass");
    selector.BrakingText = addFigure("BrakingText", "Braking");
}

void buildCarSelect(SceneObject& root)
{
    addView(root, {2.3f, 1.1f, 1.2f}, {12, -108, 0});

    // The selector is made first, since the texts and buttons below are stored in it or call it.
    auto& selector = root.addChild("CarSelector").add<CarSelector>();
    selector.carSet = addCarSet(root);
    selector.carPosition = root.addChild("carPosition");

    const auto screen = addScreen(root);
    addFigures(screen, selector);
    const auto previous = screen.iconButton("previousCar", Icon::Back).at(bottom, {-60, 24}).key("Left");
    selector.previousCar = previous.onClick(selector, [&selector] { selector.PreviousCar(); });
    const auto next = screen.iconButton("nextCar", Icon::Next).at(bottom, {60, 24}).key("Right");
    selector.nextCar = next.onClick(selector, [&selector] { selector.NextCar(); });
    const auto race = screen.primaryButton("startRaceButton", "RIDE").at(bottomRight, {-24, 24}).key("Return");
    race.onClick(selector, [&selector] { selector.StartRace(); });

    const auto qualities = screen.row("qualities", 8).at(topRight, {-24, -24});
    addToolButton(qualities, "lowButton", "LOW", [&selector] { selector.LowS(); });
    addToolButton(qualities, "normalButton", "NORMAL", [&selector] { selector.NormS(); });
    addToolButton(qualities, "highButton", "HIGH", [&selector] { selector.HighS(); });
}

void feedAxis(ui::Builder widget, const char* axis, float value)
{
    auto& button = widget.get<ui::Button>();
    button.onPress.add(button, [axis, value] { input::setAxis(axis, value); });
    button.onRelease.add(button, [axis] { input::setAxis(axis, 0); });
}

void buildDemo(SceneObject& root)
{
    addRoadPool(root);
    SceneObject& bike = root.addChild("bike", {1.75f, 0, 10});
    bike.add<Bike>();
    addBikeModel(bike, 0);
    // The view hangs from the bike, so camera and sun travel with it, the camera 4.5 units behind
    // and 2 up.
    addView(bike, {0, 2, -4.5f}, {10, 0, 0});

    const auto screen = addScreen(root);
    feedAxis(screen.holdButton("leftButton", Icon::SteerLeft).at(bottomLeft, {24, 24}).key("Left"), "Horizontal", -1);
    feedAxis(screen.holdButton("rightButton", Icon::SteerRight).at(bottomLeft, {170, 24}).key("Right"), "Horizontal",
             1);
    feedAxis(screen.holdButton("gasButton", Icon::Throttle).at(bottomRight, {-24, 24}).key("Up"), "Vertical", 1);
    addTestPanel(screen).enableTesting = true;
}

/// One of each of the grid's controls.
class GridSampler final : public Behaviour {
    void onUpdate() override
    {
        // The controls are drawn anew in each update and answer in the same call, so the note and
        // the count must live here. The box comes before the buttons and shows a press one update
        // later.
        GUIGrid::Box(0, 2, 3, 1, note_ + ": " + toText(count_));
        if (GUIGrid::Button(0, 3, "+1"))
            ++count_;
        // Counts once for each update in which the button answers true, so a hold adds up with the
        // frame rate.
        if (GUIGrid::RepeatButton(1, 3, "hold"))
            ++count_;
        note_ = GUIGrid::TextField(2, 3, note_);
        if (GUIGrid::Button(0, 4, 3, 1, "freeze or thaw"))
            Time::setScale(Time::scale() > 0 ? 0 : 1);
    }

    // The scale belongs to the whole game, so leaving the scene frozen would freeze the next one
    // as well.
    void onDisable() override { Time::setScale(1); }

    std::string note_ = "count";
    int count_ = 0;
};

/// A barrier that falls through a trigger onto the ground.
void addFallingProbe(SceneObject& root)
{
    // One unit thick and centred half a unit down, so its top lies at height 0.
    root.addChild("ground", {0, -0.5f, 0}).add<BoxCollider>(Vec3(100, 1, 100));
    root.addChild("hoop", {15, 2, 4}).add<BoxCollider>().isTrigger = true;

    SceneObject& probe = root.addChild("probe", {15, 5, 4});
    addModel(probe, "props/blocker_barrier");
    // Centred half a unit up, so the box stands on the object's origin and an upright barrier
    // comes to rest at height 0. It falls from 5, through the trigger at 2.
    probe.add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
    probe.add<RigidBody>();
    probe.add<PrintNameOfOtherObjectOnCollision>();
    probe.add<PrintNameOnEnable>();
}

void addScrollProbe(ui::Builder screen, SceneObject& target)
{
    // Twelve tiles of 90 take at least 1080 units in a view of 400, so there is something to
    // scroll.
    const auto list = screen.scrollList("scrollProbe").size(400, 130).at(bottom, {0, 24});
    for (int i = 1; i <= 12; ++i)
        list.shape("tile", palette::panel, {90, 90}, 12).heading("number", toText(i));

    auto& view = list.get<ui::ScrollView>();
    // The view gets both bars at no size, so it has them without their being seen.
    view.horizontalBar = screen.group("horizontalBar").size(0, 0).add<ui::ScrollBar>();
    view.verticalBar = screen.group("verticalBar").size(0, 0).add<ui::ScrollBar>();
    auto& probe = list.add<ScrollViewTest>();
    probe.scrollRect = view;
    probe.Target = target;
    probe.XMul = 60;
}

void buildProbes(SceneObject& root)
{
    addView(root, {15, 3, -8}, {10, 0, 0});
    addFallingProbe(root);

    // Made before the screen, as the scroll probe at the end takes it as its target.
    SceneObject& glider = root.addChild("glider");
    glider.add<SmoothStepTest>();
    addBikeModel(glider, 0);

    SceneObject& compass = root.addChild("compass", {18, 3.5f, 0});
    compass.add<GyroScript>();
    addBikeModel(compass, 1);

    SceneObject& loggers = root.addChild("loggers");
    loggers.add<Timescalecheck>();
    loggers.add<Test>();
    loggers.add<TestCompression>();
    loggers.add<InvokeEventOnKeyPress>();

    root.addChild("gridSampler").add<GridSampler>();
    addScrollProbe(addScreen(root), glider);
}

}  // namespace

Template carSelectScene()
{
    return {testScenes::carSelect, buildCarSelect};
}

Template demoScene()
{
    // The demo goes by the name that `CarSelector` keeps for its race, so the two cannot drift
    // apart.
    return {CarSelector::raceScene, buildDemo};
}

Template probesScene()
{
    return {testScenes::probes, buildProbes};
}

}  // namespace pellion
