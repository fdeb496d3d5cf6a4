/*
 * Builds the screen that lists the arenas as a scrolling grid. `addLevelListPanel` gives the
 * handler an empty list and a template, a name paired with `buildCell`, from which cells can be
 * made. `buildCell` dresses a bare object with a picture, texts and buttons, and stores them in
 * the `ArenaSelectionUICell` on the same object, which reaches them through those fields.
 */
#include "content/panel_menu/panels.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "menus/panel/levels/arena_selection_panel_handler.h"
#include "menus/panel/levels/arena_selection_ui_cell.h"

namespace pellion {
namespace {

using namespace ui::anchor;

// Five cells of 228 take 1140 of the list's 1240 and leave 100 for the gaps; six would need 1368.
constexpr int columns = 5;

void addPicture(ui::Builder card, ArenaSelectionUICell& cell)
{
    auto picture = card.shape("levelImage", palette::white, {218, 140}, 14).at(top, {0, -5});
    cell.levelImage = picture;
    cell.levelImage->fit = ui::Image::Fit::Cover;

    // The padlock is a child of the shade, so hiding `lockedMark` hides both.
    auto lock = picture.shape("lockedMark", palette::ink.withAlpha(0.55f), {}, 14).stretch();
    lock.image("padlock", "ui/rewards/lock", {68, 68});
    cell.lockedMark = lock;
    cell.numberText = picture.title("numberText", "").fontSize(48).at(topLeft, {12, -4});
    cell.wonMark = picture.image("wonMark", "ui/rewards/trophy", {56, 56}).at(topRight, {-6, -6});
}

void buildCell(SceneObject& root)
{
    auto card = ui::Builder(root).size(228, 272).panel("card").stretch();
    auto& cell = root.add<ArenaSelectionUICell>();
    addPicture(card, cell);
    cell.titleText = card.heading("titleText", "").fontSize(34).size(208, 44).offset({0, -36});

    // The list keeps each key, and its cap, on one cell at a time.
    auto play = card.primaryButton("playNowBtn", "PLAY").size(184, 54).fontSize(36).withIcon(Icon::Play);
    cell.playNowBtn = play.at(bottom, {0, 16}).key("Return");
    // Takes the same spot as PLAY, so a cell can show only one of the two at a time.
    auto unlock = card.videoButton("videoUnlockBtn", "UNLOCK").size(184, 54).fontSize(32).at(bottom, {0, 16});
    cell.videoUnlockBtn = unlock.key("U");

    // The delay is asked for when the tween is made, not here. `OutBack` swells a little past full
    // size before it settles.
    cell.tweenAnimation = root.add<DesignerTween>([&cell](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1), 0.3f).from(Vec3(0)).ease(Ease::OutBack).delay(cell.entryDelay());
    });
    // A tween counts as playing all through its delay, so the sound goes with the landing.
    cell.tweenAnimation->onComplete.add(cell, [&cell] { cell.onTweenStarted(); });
}

}  // namespace

void addLevelListPanel(PanelMenu& menu)
{
    auto screen = menu.enlist(PanelType::arenaPanel, menu.panels.group("arenaPanel"));
    auto& panel = screen.add<ArenaSelectionPanelHandler>();
    menu.handler.arenaSelectionPanel = panel;
    panel.cellTemplate = {"levelCell", buildCell};

    auto list = screen.scrollList("levelList", ui::Layout::Kind::Grid, 16).size(1240, 596);
    // Half the bar's 96 moves the list 48 down, to the middle of the space under the top bar.
    list.offset({0, -topBarHeight / 2}).content().get<ui::Layout>().columns = columns;
    panel.scrollRect = list;
}

}  // namespace pellion
