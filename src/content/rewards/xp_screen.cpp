/*
 * Builds the XP screen, which appears both before and after a ride, and the popup for a reward won
 * by a new level. Small switch components decide what is seen together: showing the results hides
 * the ride button and shows the level card, while showing the rating prompt hides both card and
 * button. MainMenuMissionUI on the screen's canvas receives the references and steers the flow.
 * The reward popup looks that component up to go home, so it can only be built once the screen
 * exists.
 */
#include "content/rewards/xp_screen.h"

#include "content/menu/ride_results.h"
#include "content/rewards/reward_displays.h"
#include "content/theme/effects.h"
#include "content/theme/motion.h"
#include "core/behaviours/object_switches.h"
#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls/button.h"
#include "progression/results/main_menu_mission_ui.h"
#include "progression/rewards/unlock_manager_based_on_xp_level.h"
#include "progression/xp/xp_level_bar_script.h"
#include "progression/xp/xp_level_text_script.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr int rewardPopupOrder = 30;

/// The screen is all interface, so its camera has nothing to draw.
SceneObject& addBlankCamera(SceneObject& parent)
{
    SceneObject& lens = parent.addChild("xpLevelCam");
    lens.hide();
    auto& camera = lens.add<Camera>();
    camera.layers = 0;
    camera.clear = Camera::Clear::Color;
    camera.background = palette::ink;
    return lens;
}

void addCoinBalance(ui::Builder screen)
{
    const auto chip = screen.coinChip("xpCoinText").at(topRight, {-theme::margin - 4, -theme::margin - 4});
    ui::Text& coins = chip.get<ui::Text>();
    // Run on showing, for the first value, and on each change of coins, so the chip also stays
    // right while the screen is open.
    const auto showCoins = [&coins] { coins.text = toText(profile().getCurrentCoins()); };
    ui::whenShown(chip, showCoins);
    GameStateController::OnCoinsChanged.add(coins, showCoins);
}

void addNextReward(ui::Builder card)
{
    const auto line = card.plate("nextReward").size(340, 104).color(palette::raised).at(bottom, {0, 28});
    const auto picture = line.image("picture", "", {80, 80}).at(left, {26, 0});
    const auto words = line.column("words", 0).at(left, {118, 0}).align(left);
    const auto caption = words.caption("caption", "NEXT REWARD");
    const auto count = words.heading("count", "").color(palette::gold);

    // The number of claimed rewards doubles as the index of the next one, which holds only while
    // rewards are claimed in list order. With 3 of 10 claimed, index 3 is the fourth reward and
    // the count reads "4 / 10". When the lookup gives null, the trophy appears and the count is
    // the claimed number itself, "10 / 10". The list is fetched at each showing, so it follows the
    // current environment.
    ui::whenShown(line, [picture, caption, count] {
        RewardsBasedOnEnvironment& list = *game().GetCurrentEnvironmentRewards();
        const int claimed = static_cast<int>(list.GetAllClaimedRewards().size());
        const int total = static_cast<int>(list.rewardsList.size());
        const PN_Reward* next = list.GetRewardByIndex(claimed);
        picture.get<ui::Image>().sprite = next ? list.GetRewardSprite(*next) : ui::Sprite("ui/rewards/trophy");
        caption.get<ui::Text>().text = next ? "NEXT REWARD" : "ALL REWARDS WON";
        count.get<ui::Text>().text = toText(next ? claimed + 1 : claimed) + " / " + toText(total);
    });
}

ui::Builder addLevelCard(ui::Builder screen, const RideResults& results)
{
    const auto card = screen.panel("xpLevelCard").size(400, 516).offset({-330, -42});
    card.add<ui::PopIn>();
    const auto ribbon = card.plate("ribbon").size(280, 72).color(palette::blue).at(top).pivot(centre);
    ribbon.heading("title", "XP LEVEL").fontSize(54);

    card.rays("rays", 380).color(palette::cyan.withAlpha(0.3f)).offset({0, 70});
    const auto disc = card.shape("disc", palette::ink, {200, 200}, 999).offset({0, 80});
    disc.get<ui::Image>().border = {palette::cyan, 8};
    const auto level = disc.number("xpLevelText", "").fontSize(104);
    // The number drops from 2.6 times its size to its own in 0.4 seconds; OutBack carries it
    // slightly past the target before it settles.
    level.add<DesignerTween>([](SceneObject& object) -> Tween& {
        return tweenScale(object, Vec3(1), 0.4f).from(Vec3(2.6f)).ease(Ease::OutBack);
    });

    // The script sits on the card, so hiding the card also holds the script back. addXpScreen
    // relies on this to delay the rise of the level.
    auto& bar = card.add<XpLevelBarScript>();
    bar.xpLevelText = level;
    bar.fillBars = {card.progressBar("xpFill", palette::cyan, 0.12f).size(320, 28).offset({0, -72})};
    // Comes from the results, so addRideResults has to run before this card is built.
    bar.onwardButton = results.continueButton;
    addNextReward(card);
    return card;
}

ui::Builder addRatePrompt(ui::Builder screen, MMMissionUI& refs)
{
    const auto prompt = screen.dialog("rateusPanel", "ENJOYING THE RIDE?").hidden();
    const auto stars = prompt.row("stars", 8);
    for (int i = 0; i < 5; ++i)
        stars.image("star", "ui/rewards/star", {96, 96});
    const auto request = prompt.paragraph("request", "A rating helps other riders to find Pellion.");

    const auto buttons = prompt.row("buttons");
    refs.rateLaterButton = buttons.secondaryButton("rateLaterButton", "LATER").key("Escape");
    const auto rate = buttons.primaryButton("rateusButtons.0", "RATE US").withIcon(Icon::Star).key("Return");
    // The handler thanks the player and makes the button unusable, so it answers one click only.
    // It does not close the prompt. The builders are captured by value, since the local ones are
    // gone by the time of the click.
    rate.onClick(rate.object(), [request, rate] {
        request.get<ui::Text>().text = "Thank you!";
        rate.get<ui::Button>().usable = false;
    });
    refs.rateusButtons = {rate};
    refs.rateusPanel = prompt;
    return prompt;
}

/// In the results' place when the screen is opened before a ride.
ui::Builder addRideButton(ui::Builder screen, MainMenuManagerDunle& manager)
{
    const auto ride = screen.primaryButton("xpLevelNextButton", "RIDE").offset({220, -42}).key("Return");
    // The string is the command that the manager receives, so both sides must spell it alike.
    return ride.onClick(manager, [&manager] { manager.ButtonClicked("XPLevelNext"); });
}

}  // namespace

void addXpScreen(HighwayMenu& menu)
{
    const auto canvas = ui::Builder(menu.root).canvas("xpLevelManager", menuOrder::xpScreen).hidden();
    canvas.add<XPLevelManager>();
    menu.refs.xpLevelManager = canvas;

    auto& flow = canvas.add<MainMenuMissionUI>();
    flow.xpLevelCam = addBlankCamera(menu.root);
    flow.garageCam = menu.refs.garageCamera->object();
    flow.riddenLevel = game().levelDetails->levelID;  // before the menu's first frame takes another record

    const auto screen = canvas.screen("xpScreen");
    const auto back = screen.header("RESULTS", "xpBackButton").part("xpBackButton").key("Escape");
    back.onClick(flow, [&flow] { flow.ButtonClicked("HomeButtonAfterGameOver"); });
    addCoinBalance(screen);
    const auto ride = addRideButton(screen, menu.manager);

    const RideResults results = addRideResults(screen);
    // Results and ride button share the same place, so showing the results panel has to remove the
    // button.
    results.panel.offset({220, -42}).add<DisableObjectOnEnable>().objectToDisable = ride;
    // This assigns the whole structure, and any field not named here returns to its default.
    // addRatePrompt writes its own references into the same structure and therefore has to come
    // later.
    flow.missionUI = {.gameOverUI = results.panel,
                      .mainMenu = menu.refs.mainMenu,
                      .garage = menu.refs.garageObject,
                      .levelSelectionScreen = menu.refs.levelSelection,
                      .afterGameOverContinueButton = results.continueButton,
                      .gameOverRestartButton = results.restartButton,
                      .gameOverHomeButton = results.homeButton};
    const auto card = addLevelCard(screen, results);

    // The level rises only once the prompt has been answered, or the reward would cut it short.
    const auto prompt = addRatePrompt(canvas, flow.missionUI);
    prompt.add<DisableObjectOnEnable>().objectToDisable = card;
    prompt.add<DisableObjectOnEnable>().objectToDisable = ride;
    // Undoes what the prompt did to the card: once the results panel is shown, the card returns
    // and its level bar can start. The ride button stays away, because the same panel also hides
    // it.
    results.panel.add<EnableObjectOnEnable>().objectToEnable = card;
}

void addRewardPopup(HighwayMenu& menu)
{
    // The manager sits on the parent of the popup, so it remains active while the popup is hidden.
    auto& unlocks = menu.root.addChild("rewardManager").add<UnlockManagerBasedOnXpLevel>();
    SceneObject& popup = unlocks.object().addChild("rewardPanel");
    popup.hide();
    unlocks.rewardPanel = popup;
    // Below the popup, so the display camera is switched on and off together with it.
    unlocks.rewardInstantiatePoint = addDisplayStand(popup);

    const auto screen = ui::Builder(popup).canvas("rewardCanvas", rewardPopupOrder).screen("rewardScreen");
    screen.rays("rays", 900);
    const auto picture = screen.image("rewardImage", "", {340, 340});
    picture.add<ui::PopIn>().startScale = 0.2f;
    unlocks.rewardImage = picture;
    unlocks.rewardImage->cornerRadius = 18;
    unlocks.engineUpgradeText = screen.title("engineUpgradeText", "").color(palette::gold).offset({0, -196});

    const auto ribbon = screen.plate("ribbon").size(860, 96).color(palette::orange).offset({0, 250});
    ribbon.add<ui::PopIn>();
    unlocks.rewardText = ribbon.title("rewardText", "").size(780, 84);
    const auto level = ribbon.badge("upgradeText", "", palette::blue).at(top, {0, 14}).pivot(centre);
    unlocks.upgradeText = level;
    // Runs at each showing, so `currentLevel` must be set before the popup appears. Level 4 gives
    // "XP LEVEL 4".
    ui::whenShown(level, [&unlocks] {
        unlocks.upgradeText->text = "XP LEVEL " + toText(unlocks.currentLevel);
        playEffect(Sfx::reward1);
    });

    const auto buttons = screen.row("buttons").offset({0, -286});
    const auto home = buttons.iconButton("rewardHomeButton", Icon::Home).key("Escape");
    // The flow component is looked up now and kept in the handler, so a click does not need `menu`
    // any more. The popup hides itself first and then sends the same command as the back button of
    // the XP screen.
    home.onClick(unlocks, [&popup, flow = menu.refs.xpLevelManager->get<MainMenuMissionUI>()] {
        popup.hide();
        flow->ButtonClicked("HomeButtonAfterGameOver");
    });
    unlocks.laterButton = buttons.secondaryButton("laterButton", "LATER").key("L");
    // PLAY NOW and RIDE ON both answer to Return, so only one of them should be shown at a time.
    // None of these three buttons has a handler here; the unlock manager holds the references.
    unlocks.playNowButton = buttons.primaryButton("playNowButton", "PLAY NOW").key("Return");
    unlocks.okButton = buttons.primaryButton("okButton", "RIDE ON").key("Return");
}

}  // namespace pellion
