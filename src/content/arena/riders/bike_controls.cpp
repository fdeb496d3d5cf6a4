/*
 * Lays out the touch buttons of the player's bike and hands each to one BikeControls component,
 * which sits on the group that holds them. Steering and the camera go to the bottom left corner,
 * brake, throttle, nitro and jump to the bottom right. The caller gets the group and the three
 * buttons that the tutorial frames.
 */
#include "content/arena/riders/bike_controls.h"

#include "arena/player/bike_controls.h"
#include "content/bike/ride_controls.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Units from the screen's edges to the middles of the buttons.
constexpr float outerColumn = 96;
constexpr float innerColumn = 256;
constexpr float lowerRow = 100;
constexpr float upperRow = 242;

// `middle` is measured from `corner` to the button's centre, so a change of size leaves the button
// in place. Offsets from the right corner have a negative x.
ui::Builder addButton(ui::Builder controls, std::string name, Icon icon, Vec2 corner, Vec2 middle, float size = 132)
{
    return controls.holdButton(std::move(name), icon, size).at(corner, middle).pivot(centre);
}

}  // namespace

BikeControlWidgets addBikeControls(ui::Builder hud)
{
    const auto root = hud.group("bikeControls");
    auto& controls = root.add<BikeControls>();
    controls.leftButton =
        addButton(root, "leftButton", Icon::SteerLeft, bottomLeft, {outerColumn, lowerRow}).key("Left").quietKey("A");
    controls.rightButton = addButton(root, "rightButton", Icon::SteerRight, bottomLeft, {innerColumn, lowerRow})
                               .key("Right")
                               .quietKey("D");
    controls.brakeButton =
        addButton(root, "brakeButton", Icon::Brake, bottomRight, {-innerColumn, lowerRow}).key("Down").quietKey("S");
    controls.gasButton =
        addButton(root, "gasButton", Icon::Throttle, bottomRight, {-outerColumn, lowerRow}).key("Up").quietKey("W");

    // At 104 units wide, this button spans 156 to 260 units from the right edge and the jump
    // button 32 to 136, which leaves a gap of 20.
    const auto nitro = addButton(root, "nitroButton", Icon::Nitro, bottomRight, {-208, upperRow}, 104);
    controls.nitroRing = addNitroGauge(nitro);
    controls.nitroButton = nitro.key("N").quietKey("Left Shift");

    const auto jump = addButton(root, "jumpButton", Icon::Wheelie, bottomRight, {-84, upperRow}, 104).key("Space");
    controls.jumpButton = jump;

    const auto camera = addButton(root, "cameraButton", Icon::Camera, bottomLeft, {72, upperRow - 10}, 84).key("C");
    controls.cameraButton = camera;
    return {root, nitro, jump, camera};
}

}  // namespace pellion
