/*
 * Builds the league screen in three layers: a map of sections, a popup with the levels of a
 * section, and a dialog that confirms the start. `SectionPanelHandler` holds the parts of the map
 * and the dialog, and points to the `SectionPopup`, which points back to it. PLAY MISSION in the
 * popup passes the selected section to the handler's start panel, and RIDE! in the dialog then
 * calls `startMissionButtonPressed`. Section icons and level cells are not made here: the handlers
 * get templates for them.
 */
#include "content/panel_menu/panels.h"
#include "content/theme/effects.h"
#include "content/theme/motion.h"
#include "core/global_game_manager.h"
#include "menus/panel/sections/section_icon.h"
#include "menus/panel/sections/section_panel_handler.h"
#include "menus/panel/sections/section_popup.h"
#include "menus/panel/sections/small_level_cell_ui.h"

#include <fmt/format.h>

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr Vec2 mapSize{1900, 1100};  // in the units of the sections' places
// Shrinks 1900 by 1100 to about 1273 by 737.
constexpr float mapScale = 0.67f;    // which brings it to the screen's
// Between the top bar's 40 and the persistent dialogs' 72, so those still open above this one.
constexpr int dialogOrder = 45;      // over the top bar

// Corners and border grow with the size, but the border is at least 2. A size of 240 gives a
// radius of 20 and a border of 4; a size of 72 gives a radius of 6, and its border of 1.2 is
// raised to 2.
ui::Builder addPortrait(ui::Builder parent, const char* name, float size, Color frame)
{
    auto portrait = parent.shape(name, palette::white, {size, size}, size / 12);
    portrait.get<ui::Image>().border = {frame, std::max(2.0f, size / 60)};
    return portrait;
}

/// A number with its meaning. As a `Text` it is the number.
ui::Builder addFigure(ui::Builder row, const char* name, Icon icon, const char* meaning)
{
    auto plate = row.plate(name).size(170, 56);
    plate.icon("icon", icon, 32).color(palette::cyan).at(left, {14, 0});
    plate.caption("meaning", meaning).at(right, {-16, 0});
    // The icon ends at 14 + 32 = 46, so starting at 54 leaves a gap of 8. Returns the number
    // rather than the plate, so callers can store it as their text.
    return plate.number("amount", "").fontSize(32).at(left, {54, 0});
}

void buildSectionIcon(SceneObject& root)
{
    // Anchored to the parent's bottom left corner but pivoted on its own centre, so an offset
    // gives the place of the card's middle.
    const auto place = ui::Builder(root).size(480, 600).at(bottomLeft).pivot(centre);
    auto& icon = root.add<SectionIcon>();
    auto card = place.panel("card").stretch();
    icon.mainThumb = addPortrait(card, "mainThumb", 452, palette::edge).at(top, {0, -14});
    icon.titleText = card.title("titleText", "").fontSize(84).size(440, 110).at(bottom, {0, 12});
    icon.lockedSprite = card.lockCover("lockedSprite").hidden();
    icon.DefeatedImage = card.badge("DefeatedImage", "DEFEATED", palette::green).scale(3).turn(12).hidden();

    // Shared by the whole card and the ENTER button, so both do the same.
    const auto press = [&icon] { icon.buttonPressed(); };
    auto invitation = place.group("nonSelected");
    // The frame, the touch area and ENTER are all in this group, so hiding it also leaves the card
    // with nothing to press.
    icon.nonSelected = invitation;
    invitation.highlight("frame");
    invitation.touchArea("sectionCard").onClick(icon, press);
    auto enter = invitation.primaryButton("enterSectionButton", "ENTER").at(bottom, {0, -90}).pivot(centre);
    // Undoes the map's scale: 1 / 0.67 is about 1.49, which brings the button back to the size it
    // would have outside the map.
    enter.scale(1 / mapScale).key("Return").onClick(icon, press);
}

void addMap(ui::Builder screen, SectionPanelHandler& panel)
{
    auto window = screen.group("sectionMap").size(mapSize.x, mapSize.y).scale(mapScale);
    auto map = window.group("content").size(mapSize.x, mapSize.y);
    // Lies inside the scrolled content, so the scenery moves together with the map.
    map.group("scenery").stretch();
    panel.scrollView = window.add<ui::ScrollView>();
    panel.scrollView->content = map;
    panel.sectionIconTemplate = {"sectionIcon", buildSectionIcon};
    panel.SectionPanelItems = {window};
}

void buildLevelCell(SceneObject& root)
{
    // The portrait takes the upper 72 of the 100; the rest is for the level's number, which hangs
    // below it.
    const auto place = ui::Builder(root).size(72, 100);
    auto& cell = root.add<SmallLevelCellUI>();
    auto thumbnail = addPortrait(place, "sectionLevel", 72, palette::edge).at(top);
    // The portrait is a plain shape with a button added by hand, so its image is set to catch the
    // pointer.
    thumbnail.get<ui::Image>().blocksPointer = true;
    thumbnail.add<ui::Button>();
    cell.characterThumbNail = thumbnail;
    thumbnail.heading("levelNumberText", "").fontSize(22).at(bottom, {0, -30});

    // The corner radius of 6 matches the portrait's, 72 / 12, so the shade does not stick out at
    // the corners.
    auto lock = thumbnail.shape("LockImage", palette::ink.withAlpha(0.65f), {}, 6).stretch();
    lock.image("padlock", "ui/rewards/lock", {38, 38});
    cell.LockImage = lock;
    cell.wonMark = thumbnail.image("wonMark", "ui/rewards/trophy", {32, 32}).at(bottomRight, {4, -2});
    auto frame = thumbnail.highlight("CurrentSelected").hidden();
    frame.get<ui::Image>().cornerRadius = 9;
    frame.get<ui::Image>().border.width = 4;
    cell.CurrentSelected = frame;
}

void addLevelCard(ui::Builder window, SectionPopup& popup)
{
    popup.arenaThumb = window.shape("arenaThumb", palette::white, {432, 290}, 14).at(topLeft, {20, -20});
    popup.arenaThumb->fit = ui::Image::Fit::Cover;

    // The window is 896 wide: the picture ends at 452 and this card begins at 476, which leaves 24
    // between them.
    auto card = window.column("levelCard", 8).size(400, 290).at(topRight, {-20, -20}).align(left);
    popup.levelUI.levelNumberText = card.heading("levelNumberText", "").fontSize(30).color(palette::cyan);
    popup.ArenaText = card.title("ArenaText", "").fontSize(60);
    popup.levelUI.levelObjectiveText = card.body("levelObjectiveText", "").fontSize(22).size(396, 34).align(left);
    auto match = card.row("match", 22);
    popup.EnemyText = addFigure(match, "EnemyText", Icon::Helmet, "RIVALS");
    popup.FlagText = addFigure(match, "FlagText", Icon::Flag, "FLAGS");
    auto prize = card.row("prize", 22);
    popup.levelUI.cashText = prize.coinChip("cashText").width(170);
    popup.RewardText = prize.chip("RewardText", "ui/rewards/xp", "").width(170);
}

void addPopupButtons(ui::Builder layer, SectionPopup& popup)
{
    // Dereferenced at once, so `sectionPanel` must be set before this is called.
    SectionPanelHandler& panel = *popup.sectionPanel;
    auto tools = layer.row("tools", 6).at(bottomLeft, {theme::margin + 4, theme::margin + 6});
    auto garage = tools.secondaryButton("sectionGarageButton", "GARAGE").withIcon(Icon::Garage).key("G");
    garage.onClick(panel, [&panel] { panel.OnGarageClick(); });
    tools.iconButton("previousLevelButton", Icon::Back).key("Left").onClick(popup, [&popup] {
        popup.selectNeighbour(-1);
    });
    tools.iconButton("nextLevelButton", Icon::Next).key("Right").onClick(popup, [&popup] { popup.selectNeighbour(1); });

    // PLAY MISSION is 340 wide and stands 12 further in than the margin, so 366 = 12 + 340 + 14
    // leaves a gap of 14 between the two. Change the width there and this offset has to follow.
    auto unlock =
        layer.videoButton("UnlockButton", "UNLOCK").at(bottomRight, {-theme::margin - 366, theme::margin + 6});
    popup.UnlockButton = unlock.key("U").hidden().onClick(popup, [&popup] { popup.unlockButtonPressed(); });
    auto start = layer.primaryButton("startMissionButton", "PLAY MISSION").width(340).key("Return");
    start.at(bottomRight, {-theme::margin - 12, theme::margin + 6});
    // `selectedSection` is read at the click, not now, and dereferenced, so a section must be
    // selected before this button can be pressed.
    start.onClick(panel, [&panel] { panel.OnEnableStartMissionPanel(*panel.selectedSection); });
    // One button fills both fields, once as an image and once as a text, so the popup can change
    // its colour and its words separately.
    popup.StartMissionImage = start;
    popup.StartMissionText = start;
    popup.GreenSprite = palette::green;
    popup.GraySprite = palette::grey;
}

void addLevelPopup(ui::Builder screen, SectionPanelHandler& panel)
{
    auto layer = screen.group("sectionPopup").hidden();
    auto& popup = layer.add<SectionPopup>();
    panel.sectionPopup = popup;
    popup.sectionPanel = panel;
    // Points at the game's own level data and makes no copy, so the popup sees later changes.
    popup.levelScriptableData = &game().levelData;
    popup.levelCellTemplate = {"levelCell", buildLevelCell};

    auto window = layer.panel("window").size(896, 470).offset({166, 14});
    ui::slideIn(window, {420, 0}, 0.2f);
    popup.BgImage = window;
    addLevelCard(window, popup);
    // With its offset of 6 the list reaches 146 up from the bottom. The picture and the card reach
    // 310 down from the top, so 14 of the window's 470 stay free.
    popup.scrollView = window.scrollList("levels", ui::Layout::Kind::Row, 14).size(880, 140).at(bottom, {0, 6});
    addPopupButtons(layer, popup);
}

void addRivals(ui::Builder dialog, SectionPanelHandler& panel)
{
    auto rivals = dialog.row("rivals", 70).offset({0, 40});
    auto player = addPortrait(rivals, "PlayerImage", 240, palette::cyan);
    player.heading("name", "YOU").color(palette::cyan).at(bottom, {0, -52});
    panel.PlayerImage = player;
    // Runs when the portrait is shown, so a rider or skin equipped since the last time is picked
    // up. Player 1 with skin 2 gives `PlayersTex/Thumbnail/1/2`.
    ui::whenShown(player, [&image = *panel.PlayerImage] {
        GameStateController& state = profile();
        image.sprite = ui::Sprite(fmt::format("PlayersTex/Thumbnail/{}/{}", state.getEquippedPlayerIndex(),
                                              state.getEquippedSkinIndex(state.getEquippedPlayerKey())));
    });
    rivals.title("versus", "VS").fontSize(120).color(palette::gold);
    auto enemy = addPortrait(rivals, "EnemyImage", 240, palette::red);
    panel.EnemyImage = enemy;
    panel.EnemyNameText = enemy.heading("EnemyNameText", "").color(palette::red).at(bottom, {0, -52});
}

void addStartDialog(ui::Builder screen, SectionPanelHandler& panel)
{
    // Replaces only the local copy of the builder; the caller's still refers to the section panel.
    screen = screen.canvas("startDialogCanvas", dialogOrder);
    auto background = screen.overlay("StartMissionDialogBG").color(palette::ink).hidden();
    background.get<ui::Image>().gradient = Color::hex(0x35136b);
    panel.StartMissionDialogBG = background;

    // A sibling of the backdrop, not its child, so `PopIn` moves the dialog alone. Each is hidden
    // on its own, so both have to be shown and hidden.
    auto dialog = screen.group("StartMissionDialogItem").hidden();
    panel.StartMissionDialogItem = dialog;
    dialog.add<ui::PopIn>();
    panel.HeadingText = dialog.title("HeadingText", "").offset({0, 218});
    addRivals(dialog, panel);

    auto terms = dialog.row("NotTutorialItem").offset({0, -186});
    panel.NotTutorialItem = terms;
    panel.EnemyText = addFigure(terms, "EnemyText", Icon::Helmet, "RIVALS");
    panel.FlagText = addFigure(terms, "FlagText", Icon::Flag, "FLAGS");
    // Has the same place as `NotTutorialItem`, so just one of the two can be shown at a time.
    panel.TutorialItem =
        dialog.body("TutorialItem", "Your first match shows you how to take the flag and score.").offset({0, -186});

    // Escape backs out through NOT YET and Return goes on through RIDE!, so the dialog can be
    // answered from the keyboard.
    auto buttons = dialog.row("buttons").offset({0, -286});
    auto close = buttons.secondaryButton("closeStartDialogButton", "NOT YET").height(76).key("Escape");
    close.onClick(panel, [&panel] { panel.OnCloseStartMissionPanel(); });
    buttons.primaryButton("rideButton", "RIDE!").key("Return").onClick(panel, [&panel] {
        panel.startMissionButtonPressed();
    });
}

}  // namespace

void addSectionPanel(PanelMenu& menu)
{
    auto screen = menu.enlist(PanelType::sectionPanel, menu.panels.overlay("sectionPanel"));
    // Not quite opaque, so the stage behind the panel still shows through faintly.
    screen.color(palette::ink.withAlpha(0.84f));
    auto& panel = screen.add<SectionPanelHandler>();
    menu.handler.sectionPanelHandler = panel;

    addMap(screen, panel);
    addLevelPopup(screen, panel);
    addStartDialog(screen, panel);
}

}  // namespace pellion
