/*
 * Builds the on-screen buttons of a ride and ties them to input. `addRideControls` makes one group
 * that also holds the shared components: `MobileButtons` collects the vehicle buttons as the
 * helpers make them, and the layout, wheelie and nitro scripts sit beside it. The main four come
 * first, as the result copies the gas button out of `MobileButtons`. What the ride itself must
 * listen to goes back in `RideControls`.
 */
#include "content/bike/ride_controls.h"

#include "bike/controls/handle_nos.h"
#include "bike/controls/ride_control_layout.h"
#include "bike/controls/wheelie_gas.h"
#include "bike/rig/bike_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "kits/highway_vehicle/mobile_buttons.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr float smallSize = 84;
constexpr float upperRow = 232;  // units from the bottom edge to the middle of the buttons above the main four
// A small button reaches 42 units each way, so this row starts at 294, which is 20 above the 274
// where the horn and siren end.
constexpr float topRow = 336;

/// The layout swaps only the anchors of these four, so those alone must say where each stands.
ui::Builder addMainButton(ui::Builder controls, std::string name, Icon icon, float acrossScreen)
{
    // `acrossScreen` is a share of the parent's width, from 0 to 1, so the pairs keep their places
    // on a wide screen: 0.075 mirrors 0.925, and 0.2 mirrors 0.8.
    return controls.holdButton(std::move(name), icon).at({acrossScreen, 0}, {0, 100}).pivot(centre);
}

ui::Builder addSmallButton(ui::Builder parent, std::string name, Icon icon, Vec2 corner, Vec2 middle,
                           float size = smallSize)
{
    return parent.holdButton(std::move(name), icon, size).at(corner, middle).pivot(centre);
}

void addMainButtons(ui::Builder controls, MobileButtons& buttons, Ref<SceneObject> gears)
{
    const auto steerLeft = addMainButton(controls, "leftButton", Icon::SteerLeft, 0.075f).key("Left").quietKey("A");
    const auto steerRight = addMainButton(controls, "rightButton", Icon::SteerRight, 0.2f).key("Right").quietKey("D");
    const auto brake = addMainButton(controls, "brakeButton", Icon::Brake, 0.8f).key("Down").quietKey("S");
    const auto gas = addMainButton(controls, "gasButton", Icon::Throttle, 0.925f).key("Up").quietKey("W");
    buttons.leftButton = steerLeft.add<VehicleUIButton>();
    buttons.rightButton = steerRight.add<VehicleUIButton>();
    buttons.brakeButton = brake.add<VehicleUIButton>();
    buttons.gasButton = gas.add<VehicleUIButton>();

    auto& layout = controls.add<UpdateGameplayControlsBasedOnControllerSettings>();
    layout.leftButtonTransform = steerLeft;
    layout.rightButtonTransform = steerRight;
    layout.BrakeButtonTransform = brake;
    layout.RaceButtonTransform = gas;
    layout.gearsUI = gears;
}

ui::Button& addWheelieButton(ui::Builder controls, MobileButtons& buttons)
{
    const auto made = addSmallButton(controls, "wheelieButton", Icon::Wheelie, bottomRight, {-84, upperRow + 10}, 104);
    auto& button = made.key("Space").get<ui::Button>();
    // A press holds the axis at 1 until the release puts it back to 0; nothing else here resets
    // it.
    button.onPress.add(button, [] { input::setAxis(BikeController::wheelieAxis, 1); });
    button.onRelease.add(button, [] { input::setAxis(BikeController::wheelieAxis, 0); });

    auto& gas = controls.add<GetGasInputFromWheelieButton>();
    gas.wheelieButton = made.add<VehicleUIButton>();
    gas.mobileButtons = buttons;
    return button;
}

HandleNos& addNitroButton(ui::Builder controls, MobileButtons& buttons)
{
    const auto made = addSmallButton(controls, "nosButton", Icon::Nitro, bottomRight, {-208, upperRow + 10}, 104);
    ui::Image& fill = addNitroGauge(made);
    made.key("N").quietKey("Left Shift");
    buttons.nitroButton = made.add<VehicleUIButton>();

    auto& nitro = controls.add<HandleNos>();
    // The button must be set before the two listeners below, which reach it through `nitro`.
    nitro.nosButton = made;
    nitro.nosFillImage = fill;
    nitro.nosButton->onPress.add(nitro, [&nitro] { nitro.NosDown(true); });
    nitro.nosButton->onRelease.add(nitro, [&nitro] { nitro.NosDown(false); });
    return nitro;
}

/// It flashes the high beam too, which is what makes a car ahead move over.
ui::Button& addHornButton(ui::Builder controls, MobileButtons& buttons)
{
    const auto made = addSmallButton(controls, "hornButton", Icon::Horn, bottomLeft, {72, upperRow}).key("H");
    buttons.headlightButton = made.add<VehicleUIButton>();

    auto& horn = made.add<AudioSource>(AudioClip("road/horn_bike"));
    auto& button = made.get<ui::Button>();
    button.onPress.add(horn, [&horn] { horn.play(); });
    return button;
}

ui::Toggle& addSirenToggle(ui::Builder controls)
{
    const auto made = controls.shape("sirenToggle", palette::ink.withAlpha(0.42f), Vec2(smallSize), 999);
    made.at(bottomLeft, {176, upperRow}).pivot(centre).get<ui::Image>().border = {palette::white.withAlpha(0.8f), 3.5f};
    // The lit disc is 7 smaller than the button, which leaves the border of 3.5 clear on both
    // sides.
    const auto lit = made.shape("lit", palette::red.withAlpha(0.85f), Vec2(smallSize - 7), 999);
    made.icon("icon", Icon::Siren, smallSize / 2);

    auto& toggle = made.add<ui::Toggle>();
    toggle.setMarks(lit);
    made.key("R");
    return toggle;
}

}  // namespace

// The button must have parts named "ring" and "icon" and carry a `ui::Button`, as a hold button
// does. The ring is dimmed and a hollow disc laid over it, whose cyan border, 8 wide, is drawn as
// far round as the radial fill goes.
ui::Image& addNitroGauge(ui::Builder button)
{
    button.part("ring").opacity(0.3f);
    button.part("icon").color(palette::cyan);
    auto& fill = button.shape("nosFillImage", palette::white, {}, 999).stretch().get<ui::Image>();
    fill.hollow = true;
    fill.border = {palette::cyan, 8};
    fill.fill = ui::Image::Fill::Radial;
    button.get<ui::Button>().look.pressed = {1.6f, 1.3f, 1.3f, 1};  // the usual gold would turn it green
    return fill;
}

RideControls addRideControls(ui::Builder hud)
{
    const auto controls = hud.group("gameplayControls");
    auto& buttons = controls.add<MobileButtons>();
    // The gear buttons are children of this hidden group, so they stay out of sight until
    // something shows the group; the layout script gets it as `gearsUI`.
    const auto gears = controls.group("gearsUI").hidden();
    addMainButtons(controls, buttons, gears);

    // Designated initialisers run from top to bottom, so the buttons are made in this order, after
    // `addMainButtons` has filled `buttons.gasButton`.
    return {.root = controls,
            .gasButton = buttons.gasButton,
            .nitro = addNitroButton(controls, buttons),
            .wheelieButton = addWheelieButton(controls, buttons),
            .shiftUpButton = addSmallButton(gears, "shiftUpButton", Icon::GearUp, bottomLeft, {176, topRow}).key("E"),
            .shiftDownButton =
                addSmallButton(gears, "shiftDownButton", Icon::GearDown, bottomLeft, {72, topRow}).key("Q"),
            .hornButton = addHornButton(controls, buttons),
            .sirenToggle = addSirenToggle(controls)};
}

}  // namespace pellion
