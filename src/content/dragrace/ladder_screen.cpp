/*
 * Builds the screen on which the player picks an opponent from a ladder of cards.
 * `LadderModeSelection` holds the choice and gets four lists filled in step; the arrows go through
 * `stepLadder`, which either picks a rung or just scrolls. The player's standing is read from the
 * global progress at the time of use, so badges and backdrop follow it without a copy of their
 * own.
 */
#include "content/dragrace/ladder_screen.h"

#include "content/dragrace/race_table.h"
#include "content/menu/choice_screens.h"
#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

#include <cmath>
#include <memory>

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr Vec2 cardSize{224, 388};
constexpr float cardGap = 14;
constexpr Color sceneryTint = Color::hex(0x39426e);

const DragRaceData& standing()
{
    return globalProgress().dragRaceData;
}

void addHighlight(ui::Builder card)
{
    auto& frame = card.highlight("highlight").opacity(0).get<ui::Group>();
    card.add<DesignerTween>(
        [&frame](SceneObject&) -> Tween& { return tweenAlpha(frame, 1, 0.15f).from(0).unscaled(); });
}

LadderModeUIButton& addOpponentCard(ui::Builder list, int rung, const Opponent& opponent)
{
    const auto card = list.cardButton("ladderModeButton." + toText(rung), "", "").size(cardSize.x, cardSize.y);
    card.get<ui::Button>().usable = false;
    card.get<ui::Button>().look.unusable = colors::white;  // the lock darkens it
    card.part("shade").hidden();

    auto& entry = card.add<LadderModeUIButton>();
    // A square of 216 in a card 224 wide, so the margin is 4 at the top and on both sides.
    entry.riderImage = card.part("picture").size(cardSize.x - 8, cardSize.x - 8).at(top, {0, -4});
    entry.riderName = card.part("label").size(cardSize.x - 40, 46).at(top, {0, -228});
    card.caption("bikeName", opponent.rider.bikeName).at(top, {0, -272});

    const auto speed = card.plate("speed").size(cardSize.x - 40, 40).color(palette::ink).at(bottom, {0, 42});
    speed.icon("icon", Icon::Speedometer, 26).color(palette::cyan).at(left, {14, 0});
    entry.riderTopSpeed = speed.number("riderTopSpeed", "").fontSize(25).at(right, {-14, 0});
    card.caption("venue", environmentTitle(opponent.venue.selectedEnv)).fontSize(16).at(bottom, {0, 14});

    entry.lockImage = card.lockCover("lockImage");
    card.badge("rung", toText(rung + 1)).at(topLeft, {10, -12});
    const auto beaten = card.badge("beaten", "BEATEN", palette::green).at(topRight, {-10, -176});
    // Checked anew when the card is shown, since races won in between change the count. With three
    // beaten, rungs 0, 1 and 2 get the badge.
    ui::whenShown(card, [beaten, rung] { beaten.object().setActive(rung < standing().totalBeatedOppoents); });
    addHighlight(card);
    return entry;
}

/// Which card the arrows last slid to the left edge of the ladder.
struct LadderView {
    int firstShown = 0;
};

/// Chooses the open rung next to the chosen one, and scrolls it toward the middle. Past the last open rung, it
/// slides the locked ones into view instead, one card a press.
void stepLadder(LadderModeSelection& ladder, LadderView& view, int step)
{
    constexpr float pitch = cardSize.x + cardGap;
    const int chosen = standing().selectedOpponentIndex;
    // The count of beaten opponents is also the index of the next one to beat, so it is the last
    // open rung: with three beaten, rungs 0 to 3 can be chosen.
    const int rung = clamp(chosen + step, 0, ladder.beatedOpponents);
    if (rung != chosen) {
        ladder.LadderModeButtonClicked(rung);
        // Two cards stay in view to the left: rung 5 puts card 3 at the edge.
        view.firstShown = std::max(rung - 2, 0);
    } else {
        // A slide still under way ends at the card aimed at; a drag may have left the ladder anywhere.
        const float at = -ladder.content->localPosition().x / pitch;
        // `at` is the place of the content counted in cards of 238: an offset of -595 gives 2.5.
        // If the last aim was 2, that is under one card away and the step counts from 2; an aim of
        // 0 is too far off, so the step counts from 2.5 rounded, which is 3.
        const int shown = std::abs(at - static_cast<float>(view.firstShown)) < 1 ? view.firstShown
                                                                                 : static_cast<int>(std::lround(at));
        const int cardsInView = static_cast<int>(ui::sizeOf(*ladder.content->parent()).x / pitch);
        // The last place to stop still fills the view: ten cards with five in view end at card 5.
        // Fewer cards than fit give 0.
        const int lastFirst = std::max(static_cast<int>(ladder.ladderModeButtons.size()) - cardsInView, 0);
        view.firstShown = clamp(shown + step, 0, lastFirst);
    }
    const float x = -pitch * static_cast<float>(view.firstShown);
    tweenLocalPosition(*ladder.content, {x, ladder.content->localPosition().y, 0}, 0.25f);
}

}  // namespace

void addLadderScreen(HighwayMenu& menu)
{
    const auto [screen, back, next] = addChoiceScreen(menu, "ladderModeSelection", "DRAG RACE", "ladderMode", "RACE");
    menu.refs.ladderModeSelection = screen;
    menu.refs.ladderModeBackButton = back;
    menu.refs.ladderModeNextButton = next;

    const auto list = screen.scrollList("ladder", ui::Layout::Kind::Row, cardGap).size(0, cardSize.y + 40);
    list.offset({0, 8});
    list.get<ui::Rect>().anchorMin.x = 0;  // from edge to edge, however wide the screen
    list.get<ui::Rect>().anchorMax.x = 1;
    list.content().padding(ui::Insets::sides(theme::margin + 4, 16));
    auto& ladder = screen.add<LadderModeSelection>();
    ladder.content = list.content();

    const RaceTable table = RaceTable::load();
    for (int rung = 0; rung < std::ssize(table.opponents); ++rung) {
        const Opponent& opponent = table.opponents[rung];
        // The four lists share one index, the rung, so they must grow together.
        ladder.ladderModeButtons.push_back(addOpponentCard(list, rung, opponent));
        ladder.riderDetails.push_back(opponent.rider);
        ladder.riderSprites.emplace_back(RaceTable::portraitOf(rung));
        ladder.envAndTimeOfDayList.push_back(opponent.venue);
    }

    // The view sits in a shared pointer, so it outlives this function and keeps its value from
    // press to press.
    addChoiceArrows(screen,
                    [&ladder, view = std::make_shared<LadderView>()](int step) { stepLadder(ladder, *view, step); });
    ladder.riderSelected.add(ladder, [&backdrop = screen.color(sceneryTint).get<ui::Image>()] {
        backdrop.sprite = levelPicture(standing().dragRaceStage, standing().dragRaceMode);
    });
    next.onClick(ladder, useOpponentsMood);
}

}  // namespace pellion
