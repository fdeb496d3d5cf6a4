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
    ui::whenShown(card, [beaten, rung] { beaten.object().setActive(rung < standing().totalBeatedOppoents); });
    addHighlight(card);
    return entry;
}

/// Chooses the open rung next to the chosen one, and scrolls it toward the middle.
void stepLadder(LadderModeSelection& ladder, int step)
{
    const int rung = clamp(standing().selectedOpponentIndex + step, 0, ladder.beatedOpponents);
    ladder.LadderModeButtonClicked(rung);
    const float x = -(cardSize.x + cardGap) * static_cast<float>(std::max(rung - 2, 0));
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
        ladder.ladderModeButtons.push_back(addOpponentCard(list, rung, opponent));
        ladder.riderDetails.push_back(opponent.rider);
        ladder.riderSprites.emplace_back(RaceTable::portraitOf(rung));
        ladder.envAndTimeOfDayList.push_back(opponent.venue);
    }

    addChoiceArrows(screen, [&ladder](int step) { stepLadder(ladder, step); });
    ladder.riderSelected.add(ladder, [&backdrop = screen.color(sceneryTint).get<ui::Image>()] {
        backdrop.sprite = levelPicture(standing().dragRaceStage, standing().dragRaceMode);
    });
    next.onClick(ladder, useOpponentsMood);
}

}  // namespace pellion
