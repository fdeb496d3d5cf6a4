/*
 * Builds the controls dialog: the choices on the left, and on the right a phone that pictures the
 * resulting layout. One hidden preview is made for each row of the table and registered with its
 * type. The handler receives the choices, the previews, the tilt picture and the reset button,
 * while the done button is wired here. The handler sits on the dialog's own object, so hiding that
 * object closes the dialog.
 */
#include "content/bike/controller_settings_panel.h"

#include "menus/settings/controller_settings_ui_handler.h"

namespace pellion {
namespace {

using namespace ui::anchor;
using enum ControlsPreviewType;

/// The four places for a button, from left to right.
enum Slot { OuterLeft, InnerLeft, InnerRight, OuterRight, Nowhere };

// A layout that steers by tilt leaves both steering slots at Nowhere. Gas and brake have no such
// default and need a real place.
struct PreviewLayout {
    ControlsPreviewType type;
    Slot gas;
    Slot brake;
    Slot steerLeft = Nowhere;
    Slot steerRight = Nowhere;
};

// The slots are given as gas, brake, left, right. The first row thus shows, from left to right,
// steer left, steer right, brake, gas.
constexpr PreviewLayout previewLayouts[] = {
    {DEFAULTBUTTONS, OuterRight, InnerRight, OuterLeft, InnerLeft},
    {INVERTEDBUTTONS, InnerLeft, OuterLeft, InnerRight, OuterRight},
    {DEFAULTTILT, OuterRight, InnerRight},
    {INVERTEDTILT, InnerRight, OuterRight},
    {DETACHEDBRAKESTILT, OuterRight, OuterLeft},
    {INVERTEDDETACHED, OuterLeft, OuterRight},
};

// `slot` is an index into the four positions below, so Nowhere must not be passed; the caller
// tests for it first.
ui::Builder addButtonPicture(ui::Builder preview, std::string name, Icon icon, Slot slot)
{
    // Measured from the middle of the screen. Neighbours are 76 apart and 66 wide, which leaves a
    // gap of 10, and the outer edge at 197 stays within the screen's half width of 210.
    constexpr float slotX[] = {-164, -88, 88, 164};
    const auto disc = preview.shape(std::move(name), palette::ink.withAlpha(0.75f), {66, 66}, 33);
    disc.at(bottom, {slotX[slot], 16}).get<ui::Image>().border = {palette::white, 2.5f};
    disc.icon("icon", icon, 36);
    return disc;
}

/// A phone that shows where the buttons will be.
void addPreviews(ui::Builder parent, ControllerSettingsUIHandler& handler)
{
    const auto phone = parent.shape("phone", palette::ink, {448, 276}, 26);
    phone.get<ui::Image>().border = {palette::edge, 3};
    auto& screen = phone.image("screen", "ui/levels/beach_sunny", {420, 248}).get<ui::Image>();
    screen.fit = ui::Image::Fit::Cover;
    screen.cornerRadius = 14;

    for (const PreviewLayout& layout : previewLayouts) {
        // As large as the phone's screen and centred on it, so that the slots are measured from
        // the screen's edges and not the phone's.
        const auto preview = phone.group(std::string(nameOf(layout.type))).size(420, 248).at(centre).hidden();
        // Just the gas pictures are collected, one for each preview, in the order of the table.
        handler.raceButtons.push_back(addButtonPicture(preview, "gas", Icon::Throttle, layout.gas));
        addButtonPicture(preview, "brake", Icon::Brake, layout.brake);
        // Tests the left slot alone, so a layout has to set both steering slots or neither.
        if (layout.steerLeft != Nowhere) {
            addButtonPicture(preview, "left", Icon::SteerLeft, layout.steerLeft);
            addButtonPicture(preview, "right", Icon::SteerRight, layout.steerRight);
        }

        auto& marker = preview.add<ControlsPreviewObject>();
        marker.previewType = layout.type;
        handler.previews.emplace_back(marker);
    }

    // Added once, outside the previews, so it can be shown with any tilt layout and does not
    // vanish with a hidden preview. It comes after them and so lies on top.
    const auto tilt = phone.shape("tiltImage", palette::ink.withAlpha(0.75f), {112, 112}, 56).offset({0, 30});
    tilt.icon("icon", Icon::Tilt, 76);
    handler.tiltImage = tilt.hidden();
}

/// Each choice but the slider answers a key, which steps a drop-down to its next option.
void addChoices(ui::Builder form, ControllerSettingsUIHandler& handler)
{
    handler.steeringDD =
        form.settingRow("steeringRow", Icon::Handling, "STEERING").dropdown("steeringDD", {"BUTTONS", "TILT"}).key("S");
    handler.throttleDD =
        form.settingRow("throttleRow", Icon::Throttle, "THROTTLE").dropdown("throttleDD", {"AUTO", "MANUAL"}).key("T");
    handler.controllerType = form.settingRow("gearsRow", Icon::GearUp, "GEARS")
                                 .dropdown("controllerType", {"AUTOMATIC", "GEAR BUTTONS"})
                                 .key("G");
    handler.sensitivitySlider =
        form.settingRow("sensitivityRow", Icon::Speedometer, "SENSITIVITY").slider("sensitivitySlider", 50, 400);
    handler.invertControlsToggle =
        form.settingRow("invertRow", Icon::TwoWay, "SWAP SIDES").toggle("invertControlsToggle").key("W");
    handler.detachBrakesToggle =
        form.settingRow("detachRow", Icon::Brake, "SEPARATE BRAKE (TILT)").toggle("detachBrakesToggle").key("B");
}

}  // namespace

ui::Builder addControllerSettingsPanel(ui::Builder canvas)
{
    const auto panel = canvas.dialog("controlsPanel", "CONTROLS").width(1120).hidden();
    auto& handler = panel.add<ControllerSettingsUIHandler>();

    const auto halves = panel.row("halves", 32);
    addChoices(halves.column("choices", 8), handler);

    const auto side = halves.column("side", 16);
    addPreviews(side, handler);
    side.caption("keys", "Arrows or WASD ride  ·  Space wheelie  ·  N nitro");
    const auto buttons = side.row("buttons", 16);
    // No click is bound here; the handler is given the button itself.
    handler.ResetToDefaultsButtons = buttons.secondaryButton("ResetToDefaultsButtons", "RESET").width(190).key("R");
    // Closing just hides the dialog. The handler lives on, so the reference in the click stays
    // valid and the dialog can be shown again.
    buttons.primaryButton("controlsDoneButton", "DONE")
        .width(230)
        .key("Return")
        .quietKey("Escape")
        .onClick(handler, [&handler] { handler.object().hide(); });
    return panel;
}

}  // namespace pellion
