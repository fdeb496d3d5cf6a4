/*
 * Builds the widgets of two separate message systems. For one, a canvas gets a set of named
 * panels, each with a message type, a placement and a fade, and the system is added to that
 * canvas. For the other, a single dialog with three buttons is made, and its parts are assigned to
 * the system field by field. Headings and message texts are created blank in both.
 */
#include "content/messages/message_panels.h"

#include "core/messages/messaging_system.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/ui/controls/button.h"

namespace pellion {
namespace {

using enum PlacementLocation;

/// Where a panel stands: a placement, and a share of the screen's height above it.
struct Place {
    PlacementLocation location;
    // Negative values go below the placement: Top with -0.15 stands 15 % of the screen's height
    // under the top one, Bottom with 0.05 stands 5 % over the bottom one.
    float yOffset = 0;
};

// Start and end placement are the same, so the panel fades in over 0.25 s without travelling
// across the screen. The component is returned so that a caller can set an initial scale as well.
YALUIPanel& animate(ui::Builder widget, YALUIMessageType type, Place place)
{
    auto& panel = widget.add<YALUIPanel>();
    panel.messageType = type;
    panel.initialPlacement = place.location;
    panel.finalPlacement = place.location;
    panel.yOffset = place.yOffset;
    panel.startAlpha = 0;
    panel.transitionDuration = 0.25f;
    return panel;
}

/// A dialog that blocks the screen until it is answered.
void addQuestion(ui::Builder canvas, std::string name)
{
    auto dialog = canvas.dialog(std::move(name), "");
    // Gives the question the same child names as a briefing: heading, content and ok.
    dialog.part("title").object().name = "heading";
    dialog.paragraph("content", "").fontSize(28);
    auto buttons = dialog.row("buttons");
    buttons.iconButton("close", Icon::Close).key("Escape");
    buttons.primaryButton("ok", "OK").key("Return");
    animate(dialog, YALUIMessageType::panelMessage, {Middle});
}

/// A heading over a few lines, which leaves the rest of the screen in play.
ui::Builder addCard(ui::Builder canvas, std::string name, Color accent)
{
    auto card = canvas.panel(std::move(name)).asColumn(12).padding({32, 20, 32, 24}).fitContent().width(560);
    card.get<ui::Image>().border = {accent, 3};
    card.heading("heading", "").fontSize(46).color(accent);
    return card;
}

/// A card that waits for its OK.
void addBriefing(ui::Builder canvas, std::string name, Color accent, std::optional<Icon> icon = {})
{
    auto card = addCard(canvas, std::move(name), accent);
    if (icon) {
        card.icon("icon", *icon, 64).color(accent);
    }
    card.paragraph("content", "", 490).fontSize(27);
    card.primaryButton("ok", "OK").width(240).key("Return");
    animate(card, YALUIMessageType::edgeMessageWithButton, {Middle, 0.06f}).initialScale = 0.8f;
}

void addHint(ui::Builder canvas, std::string name, Place place)
{
    auto card = addCard(canvas, std::move(name), palette::cyan);
    // A hint has no button to press, so its background lets taps pass to what lies behind it.
    card.get<ui::Image>().blocksPointer = false;
    card.paragraph("content", "", 490);
    animate(card, YALUIMessageType::edgeMessage, place);
}

/// One line that comes and goes.
void addNotice(ui::Builder canvas, std::string name, Color color, YALUIMessageType type, Place place)
{
    // The plate fits its text with 40 to spare on either side, so it widens with the message.
    auto plate = canvas.plate(std::move(name)).color(color).asRow().padding(ui::Insets::sides(40, 8)).fitContent();
    plate.heading("content", "");
    animate(plate, type, place).initialScale = 0.7f;
}

}  // namespace

YalMessagingSystem& addMessagePanels(SceneObject& scene, int sortOrder)
{
    using enum YALUIMessageType;
    const Color dark = palette::ink.withAlpha(0.88f);
    const Color good = palette::green.withAlpha(0.92f);
    const Color bad = palette::red.withAlpha(0.92f);
    auto canvas = ui::Builder(scene).canvas("messagePanels", sortOrder);

    // Notices that can show together stand at different heights.
    addNotice(canvas, "OnScreenMessageCenter", dark, onScreenMessage, {Middle, 0.1f});
    addNotice(canvas, "OnScreenMessageCenterGreen", good, onScreenMessage, {Middle, 0.2f});
    // Shares 0.2 with the green one, so the two serve as alternatives; the dark notice has 0.1 to
    // itself.
    addNotice(canvas, "OnScreenMessageCenterRed", bad, onScreenMessage, {Middle, 0.2f});
    addNotice(canvas, "EdgeMessageTopRed", bad, edgeMessage, {Top, -0.15f});
    addNotice(canvas, "EdgeMessageBottom", dark, edgeMessage, {Bottom, 0.05f});
    addHint(canvas, "EdgeMessageTutorial", {Middle, 0.08f});

    addBriefing(canvas, "EdgeMessageCenter", palette::cyan);
    addBriefing(canvas, "EdgeMessageCenterObjective", palette::gold, Icon::Flag);
    // Built with the same arguments as the objective card above. The name alone tells the two
    // apart, so it must stay distinct.
    addBriefing(canvas, "EdgeMessageCenterFlag", palette::gold, Icon::Flag);
    addBriefing(canvas, "EdgeMessageCenterGoal", palette::green, Icon::Target);
    addQuestion(canvas, "Panel_Ok_Cross");

    // The system is handed no list of panels. It shares this canvas with them, so a further panel
    // for it belongs here too.
    return canvas.add<YalMessagingSystem>();
}

MessagingSystem& addMessageDialog(ui::Builder canvas)
{
    auto holder = canvas.group("messageDialog");
    // Sits on the holder and not on the dialog, so hiding the dialog between messages leaves the
    // system's own object active.
    auto& system = holder.add<MessagingSystem>();
    auto dialog = holder.dialog("messagePanelParent", "").hidden();
    system.messagePanelParent = dialog;
    system.headerText = dialog;
    system.headerFrame = dialog.part("ribbon");
    system.messageText = dialog.paragraph("messageText", "").fontSize(28);

    // Looks the panel up through the component at the moment of the click. The three buttons share
    // this one closure.
    const auto close = [&system] { system.messagePanelParent->hide(); };
    auto buttons = dialog.row("buttons");
    system.messageCancelButton =
        buttons.secondaryButton("messageCancelButton", "CANCEL").key("Escape").onClick(system, close);
    system.messageNextButton = buttons.primaryButton("messageNextButton", "NEXT").key("Return").onClick(system, close);
    // Takes both Return and Escape, the keys of NEXT and CANCEL, so it can stand in for that pair
    // but not beside it.
    system.messageOKButton =
        buttons.primaryButton("messageOKButton", "OK").key("Return").quietKey("Escape").onClick(system, close);
    return system;
}

}  // namespace pellion
