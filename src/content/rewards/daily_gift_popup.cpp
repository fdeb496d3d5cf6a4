/*
 * Builds the calendar of daily gifts from a table: one card for each entry, with marks, buttons
 * and a countdown that DailyRewardsInterface receives to switch. The order of the steps matters,
 * since the table must be read before the cards are made from it, and the view must know its
 * DailyRewards before addDays walks through them. The logic sits on the root object, which stays
 * shown while the canvas below it is hidden. The reminder is attached to the home screen's tile
 * instead of the popup.
 */
#include "content/rewards/daily_gift_popup.h"

#include "content/menu/garage_screen.h"
#include "content/theme/effects.h"
#include "content/theme/motion.h"
#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/storage/json.h"
#include "kits/daily_rewards/daily_rewards.h"
#include "kits/daily_rewards/daily_rewards_interface.h"
#include "progression/gifts/claim_daily_reward_script.h"
#include "progression/gifts/enable_unlock_popup_daily_rewards.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr int sortOrder = 30;
constexpr Vec2 cardSize{176, 168};
constexpr float gap = 14;

// The lower bound belongs to the larger picture: 499 is small, 500 and 999 are medium, 1000 is
// large.
const char* coinPicture(int amount)
{
    if (amount < 500)
        return "ui/rewards/coins_small";
    return amount < 1000 ? "ui/rewards/coins_medium" : "ui/rewards/coins_large";
}

ui::Builder addCard(ui::Builder parent, int day, Vec2 size, Color color)
{
    const auto card = parent.shape("day." + toText(day), color, size, 14);
    card.heading("title", "DAY " + toText(day)).fontSize(28).at(top, {0, -8});
    return card;
}

ui::Builder addCoinsCard(ui::Builder parent, int day, int amount)
{
    const auto card = addCard(parent, day, cardSize, palette::raised);
    card.image("picture", coinPicture(amount), {92, 92}).offset({0, 2});
    card.number("amount", toText(amount)).fontSize(28).color(palette::gold).at(bottom, {0, 6});
    return card;
}

ui::Builder addBikeCard(ui::Builder parent, int day)
{
    const int index = ClaimDailyRewardScript::bikeOfDay(day);
    // As tall as two rows of coin cards with the gap between them: 2 * 168 + 14 = 350.
    const auto card = addCard(parent, day, {320, 2 * cardSize.y + gap}, palette::violet);
    card.rays("rays", 310).offset({0, 10});
    card.image("picture", "", {290, 200}).offset({0, 10}).get<ui::Image>().sprite = bikeThumbnail(index);

    // Returns a copy of the bike, looked up anew at each call. The name is read once, but the note
    // asks again whenever it is shown, so it notices a bike unlocked since the popup was built.
    const auto bike = [index] { return game().garageData.bikes.at(index); };
    card.heading("bikeName", bike().bikeName).color(palette::gold).at(bottom, {0, 38});
    const auto note = card.body("note", "").fontSize(20).at(bottom, {0, 12});
    ui::whenShown(note, [note, bike] { note.get<ui::Text>().text = bike().unlocked ? "In your garage" : "New bike"; });
    return card;
}

// Both marks start hidden and are handed to the view, which can then switch them without knowing
// the card. The claimed mark is a translucent sheet stretched over the whole card, and its tick is
// a child, so the two appear together.
DailyRewardsInterface::DayMarks addMarks(ui::Builder card)
{
    const auto claimed = card.shape("claimed", palette::ink.withAlpha(0.6f), {}, 14).stretch();
    const auto tick = claimed.shape("tick", palette::green, {64, 64}, 32);
    tick.icon("icon", Icon::Tick);
    tick.add<ui::PopIn>().startScale = 0.2f;
    return {.waiting = card.highlight("waiting").hidden(), .claimed = claimed.hidden()};
}

// Coin cards fill a grid three wide, while a bike card goes straight into the row and so stands
// beside the grid whatever its day. With six coin days and one bike the row is 3 * 176 + 2 * 14 +
// 14 + 320 = 890 wide, within the popup's 980. Marks are appended in the table's order, so day 1
// comes first in `view.days`. Any unit other than `bikeUnit` is treated as coins.
void addDays(ui::Builder popup, DailyRewardsInterface& view)
{
    const auto week = popup.row("week", gap);
    const auto coinDays = week.grid("coinDays", 3, gap);
    int day = 0;
    for (const DailyReward& reward : view.dailyRewards->rewards) {
        ++day;
        const bool isBike = reward.unit == ClaimDailyRewardScript::bikeUnit;
        view.days.push_back(addMarks(isBike ? addBikeCard(week, day) : addCoinsCard(coinDays, day, reward.amount)));
    }
}

void addButtons(ui::Builder popup, DailyRewardsInterface& view, MainMenuManagerDunle& menu)
{
    const auto buttons = popup.row("buttons");
    const auto close = buttons.secondaryButton("dailyCloseButton", "CLOSE").size(200, 76).key("Escape");
    close.onClick(view, [&view, &menu] {
        view.canvas->hide();
        menu.EnableAllCanvases(true);  // whatever the last ride's outcome, the player came here from the menu
    });
    // Unlike CLOSE, this button gets no handler here; the view is given the reference.
    view.claimButton = buttons.primaryButton("dailyClaimButton", "CLAIM").key("Return");

    const auto countdown = buttons.column("countdown", 0).size(280, 76).hidden();
    view.countdown = countdown;
    countdown.caption("words", "Next gift in");
    view.countdownText = countdown.number("countdownText", "");
}

}  // namespace

void addDailyGiftPopup(HighwayMenu& menu)
{
    SceneObject& root = menu.root.addChild("DailyRewards");
    auto& week = root.add<DailyRewards>();
    readTable("tables/daily_rewards.json", [&week](Fields& field) { field("days", week.rewards); });
    root.add<ClaimDailyRewardScript>();
    // The sound manager may be absent, so it is tested before use. The claimed day does not matter
    // to the sound.
    week.onClaimed.add(root, [](int) {
        if (const auto sound = SoundManager::Instance())
            sound->PlayMissionCompleteSFX();
    });

    const auto canvas = ui::Builder(root).canvas("dailyRewardCanvas", sortOrder).hidden();
    // Placed on the canvas, not on the root, so this component is shown and hidden together with
    // the popup.
    canvas.add<EnableUnlockPopupDailyRewards>();
    auto& view = root.add<DailyRewardsInterface>();
    view.dailyRewards = week;
    view.canvas = canvas;
    menu.refs.dailyRewardCanvas = canvas;
    menu.refs.dailyRewardsInterface = view;

    const auto popup = canvas.dialog("dailyGiftPopup", "DAILY GIFT").width(980);
    popup.body("rule", "Come back every day: a missed day starts the week over.").fontSize(22).color(palette::muted);
    addDays(popup, view);
    addButtons(popup, view, menu.manager);

    // `btnDailyRewards` is dereferenced here, which is why the home screen has to be built
    // earlier. As a child of the tile, the badge does not depend on whether the popup is open.
    const auto tile = ui::Builder(menu.refs.btnDailyRewards->object());
    const auto reminder = tile.badge("dailyReminder", "READY", palette::red).at(topRight, {-6, -14}).pivot(centre);
    view.reminder = ui::breathe(reminder, 1.1f).hidden();
}

}  // namespace pellion
