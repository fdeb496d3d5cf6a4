/*
 * Builds the menu steps on which a ride is chosen: mode, road and traffic. addChoiceScreen makes
 * the common frame of bike summary, back button and next button, and addCardRow and addCard fill
 * its middle with toggles that the arrows step through. The finished buttons go to menu.refs,
 * while the toggles and locks go to a handler component on the same screen. The bike picture,
 * backdrop and win counts depend on progress, so whenShown callbacks read them when the screen
 * appears, not when it is built.
 */
#include "content/menu/choice_screens.h"

#include "content/menu/garage_screen.h"
#include "content/theme/effects.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/transform_tweens.h"
#include "menus/highway/environment_selection_ui_handler.h"
#include "menus/highway/main_mode_selection_ui_handler.h"
#include "menus/highway/mode_details_script.h"
#include "menus/highway/mode_selection_ui_handler.h"

#include <fmt/core.h>

namespace pellion {
namespace {

using namespace ui::anchor;

// Multiplies down the scenery picture behind a choice screen, so that the cards in front of it
// stand out.
constexpr Color sceneryTint = Color::hex(0x39426e);
constexpr float chosenCardScale = 1.06f;

std::string lowerCase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The bike can change between two visits to a screen, so its picture is looked up again at each
// showing. The plate keeps a Ref to the image for that, and ModeDetailsScript shares the same
// image.
void addBikeSummary(ui::Builder screen)
{
    auto plate = screen.plate("modeDetails").size(330, 68).at(bottomLeft, {theme::margin + 6, theme::margin + 8});
    auto& details = plate.add<ModeDetailsScript>();
    details.bikeSprite = plate.image("bikeSprite", "", {144, 90}).at(left, {0, 8});
    plate.caption("label", "Your ride").fontSize(16).at(topLeft, {148, -7});
    details.bikeText = plate.heading("bikeText", "").fontSize(32).size(164, 34).align(left).at(bottomLeft, {144, 5});
    ui::whenShown(
        plate, [picture = details.bikeSprite] { picture->sprite = bikeThumbnail(globalProgress().selectedBikeIndex); });
}

/// Switches on the nearest usable toggle to the left or right of the one that is on.
void stepChoice(const SceneObject& cards, int step)
{
    // The toggles are collected afresh at each step, so cards added after the arrows are found
    // too, and a card that has become usable since the last press counts at once.
    const auto toggles = cards.getAllInChildren<ui::Toggle>();
    const auto chosen = std::ranges::find(toggles, cards.get<ui::ToggleGroup>()->selected());
    // With the second of four cards on and step 1, the search starts at index 2; if that card is
    // unusable it tries index 3, and then it ends without a change. It does not wrap round. With
    // no card on, it starts at index 0 whichever way the step goes.
    auto next = chosen == toggles.end() ? 0 : chosen - toggles.begin() + step;
    for (; next >= 0 && next < std::ssize(toggles); next += step) {
        if (toggles[next]->usable) {
            toggles[next]->setOn(true);
            return;
        }
    }
}

// The arrows are made before there are any cards. That works because their listener holds the row
// and looks inside it at the time of a press.
ui::Builder addCardRow(ui::Builder screen, float spacing)
{
    auto cards = screen.radioGroup("cards", spacing).offset({0, 8});
    addChoiceArrows(screen, [cards](int step) { stepChoice(cards.object(), step); });
    return cards;
}

/// A picture over a title and a line of explanation, the child "note". The chosen card stands out.
ui::Builder addCard(ui::Builder cards, const char* name, const std::string& picture, std::string title,
                    const char* note, float width = 320)
{
    // Counted before the new card joins the row, so the first card slides in at once, the second
    // after 0.07 seconds and the third after 0.14.
    const float lag = 0.07f * static_cast<float>(cards.object().childCount());
    auto card = cards.cardOption(name, "ui/cards/" + picture, std::move(title)).size(width, 416);
    card.part("label").offset({0, 16});
    card.caption("note", note).size(width - 24, 26).at(bottom, {0, 14});
    // Listens to both changes of the toggle: the card grows to 1.06 when it goes on and returns to
    // 1 when it goes off, so a card that loses the choice shrinks by itself.
    card.get<ui::Toggle>().onValueChanged.add(card.object(), [card](bool on) {
        tweenScale(card.object(), Vec3(on ? chosenCardScale : 1), 0.15f).unscaled();
    });
    return ui::slideIn(card, {0, -70}, lag);
}

// Derives the level from the reward's place in the list: the entry at index 0 belongs to level 2,
// so one at index 3 gives "Reach XP level 5". The environment has to be among the rewards, as the
// search result is used without a check for the end of the list.
std::string unlockHint(CurrentStageype environment)
{
    const auto& rewards = game().GetCurrentEnvironmentRewards()->rewardsList;
    const auto reward = std::ranges::find_if(rewards, [environment](const PN_Reward& candidate) {
        return candidate.rewardType == RewardType::ENVIRONMENT && candidate.stageToUnlock == environment;
    });
    const int firstRewardLevel = 2;
    return "Reach XP level " + toText(static_cast<int>(reward - rewards.begin()) + firstRewardLevel);
}

// The note is created empty and filled when the card is shown, so levels won since the last visit
// are counted. The picture's file name comes from nameOf, while the title comes from
// environmentTitle, which may differ from it.
ui::Builder addEnvironmentCard(ui::Builder screen, ui::Builder cards, const char* name, CurrentStageype environment)
{
    auto card = addCard(cards, name, lowerCase(nameOf(environment)), environmentTitle(environment), "", 276);
    ui::whenShown(card, [&note = card.part("note").get<ui::Text>(), environment] {
        const LevelList& levels = *game().levelData.GetLevelDetailsBasedOnGivenEnvironment(environment);
        const auto won = std::ranges::count_if(levels, &LevelDetails::isLevelWon);
        note.text = fmt::format("{} of {} levels won", won, levels.size());
    });
    // Reacts to "on" alone. The card that goes off at the same time leaves the backdrop as it is,
    // so the order in which the two toggles report does not matter.
    card.get<ui::Toggle>().onValueChanged.add(screen.object(), [screen, environment](bool on) {
        if (on)
            screen.get<ui::Image>().sprite = levelPicture(environment, ModeType::SUNNY);
    });
    return card;
}

}  // namespace

// The whole path is put into lower case, so picture files have to be named that way. Names DESERT
// and SUNNY would give "ui/levels/desert_sunny".
ui::Sprite levelPicture(CurrentStageype environment, ModeType mood)
{
    return ui::Sprite(lowerCase("ui/levels/" + nameOf(environment) + "_" + nameOf(mood)));
}

std::string environmentTitle(CurrentStageype environment)
{
    // These two environments have a title that differs from their name in the code. Picture paths
    // are built from nameOf, so changing a title here does not call for renaming files.
    switch (environment) {
    case CurrentStageype::DESERT: return "WILDWEST";
    case CurrentStageype::SNOW: return "WINTERLAND";
    default: return nameOf(environment);
    }
}

ui::Builder addBackButton(ui::Builder screen, std::string title, std::string name)
{
    // The header contains the button under the given name, and part() picks it out, so the caller
    // gets the button and not the header.
    return screen.header(std::move(title), name).part(name).key("Escape");
}

ui::Builder addNextButton(ui::Builder screen, std::string name, std::string words)
{
    auto button = screen.primaryButton(std::move(name), std::move(words)).key("Return");
    // The chain from icon() on styles the arrow, so it stands apart from the button's own chain.
    // Index 0 puts the arrow ahead of the children that the button already has.
    button.icon("arrow", Icon::Next, 34).color(palette::ink).at(right, {-24, 0}).object().setSiblingIndex(0);
    return button.at(bottomRight, {-theme::margin - 6, theme::margin + 6});
}

ChoiceScreen addChoiceScreen(HighwayMenu& menu, std::string name, std::string title, const std::string& buttonPrefix,
                             std::string nextWords)
{
    // The screen starts hidden, and callers put it into menu.refs so that the menu can show it.
    auto screen = menu.screens.screen(std::move(name)).hidden();
    addBikeSummary(screen);
    return {screen, addBackButton(screen, std::move(title), buttonPrefix + "BackButton"),
            addNextButton(screen, buttonPrefix + "NextButton", std::move(nextWords))};
}

void addChoiceArrows(ui::Builder screen, const std::function<void(int)>& step)
{
    // Each arrow's listener keeps its own copy of `step`, so callers may pass a temporary lambda.
    // Whatever that lambda captures by reference still has to live as long as the screen.
    auto arrows = screen.row("arrows", 10).at(bottom, {0, theme::margin + 14});
    const auto addArrow = [&](const char* name, Icon icon, const char* key, int direction) {
        auto arrow = arrows.iconButton(name, icon).size(84, 56).color(palette::raised).key(key);
        arrow.onClick(screen.object(), [step, direction] { step(direction); });
    };
    addArrow("chooseLeftButton", Icon::Back, "Left", -1);
    addArrow("chooseRightButton", Icon::Next, "Right", 1);
}

void showSelectedScenery(ui::Builder screen)
{
    // The tint is set once, but the picture is chosen at each showing, because the environment can
    // be changed on an earlier step. The callback keeps a reference to the screen's own image, so
    // the screen needs one.
    ui::whenShown(screen.color(sceneryTint), [&backdrop = screen.get<ui::Image>()] {
        backdrop.sprite = levelPicture(game().GetSelectedEnvironment(), ModeType::SUNNY);
    });
}

void addModeScreen(HighwayMenu& menu)
{
    // No words are given for the next button, so it gets the default "NEXT".
    const auto [screen, back, next] = addChoiceScreen(menu, "mainModeSelection", "SELECT MODE", "mainMode");
    menu.refs.mainModeSelection = screen;
    menu.refs.mainModeBackButton = back;
    menu.refs.mainModeNextButton = next;

    auto& handler = screen.add<MainModeSelectionUIHandler>();
    auto cards = addCardRow(screen, 44);
    // The handler's fields must be filled before the loop at the end, which reads them back to
    // attach the listeners.
    handler.careerModeButton = addCard(cards, "careerModeButton", "career", "CAREER", "Win missions, earn rewards");
    handler.endlessModeButton = addCard(cards, "endlessModeButton", "endless", "ENDLESS", "Ride as far as you can");
    handler.dragRacingModeButton =
        addCard(cards, "dragRacingModeButton", "drag_race", "DRAG RACE", "Outshift ten rivals");

    // The time trial has no card, so this says why none is marked.
    auto notice = screen.badge("timeTrialNotice", "YOU ARE IN TIME TRIAL: PICK A CARD TO LEAVE IT", palette::violet)
                      .at(top, {0, -94});
    // Decides again at each showing, since the listeners below hide the notice as soon as a card's
    // toggle changes.
    ui::whenShown(screen, [notice] {
        const SelectedMainModeType mode = globalProgress().selectedGameMode;
        notice.object().setActive(mode == SelectedMainModeType::TIMETRIAL);
    });
    for (const auto& toggle : {handler.careerModeButton, handler.endlessModeButton, handler.dragRacingModeButton})
        toggle->onValueChanged.add(handler, [notice] { notice.hidden(); });
}

void addEnvironmentScreen(HighwayMenu& menu)
{
    const ChoiceScreen step = addChoiceScreen(menu, "environmentSelection", "SELECT ROAD", "env");
    menu.refs.environmentSelection = step.screen;
    menu.refs.envBackButton = step.backButton;
    menu.refs.envNextButton = step.nextButton;
    showSelectedScenery(step.screen);

    auto& handler = step.screen.add<EnvironmentSelectionUIHandler>();
    // The same next button is held by menu.refs and by the handler.
    handler.nextButton = step.nextButton;
    auto cards = addCardRow(step.screen, 28);
    // `lock` is a reference to one of the handler's fields, which this lambda fills with the cover
    // it creates.
    const auto addLockedCard = [&](const char* name, CurrentStageype environment, Ref<SceneObject>& lock) {
        auto card = addEnvironmentCard(step.screen, cards, name, environment);
        // Locked to begin with, so stepChoice passes over the card until its toggle is made
        // usable.
        card.get<ui::Toggle>().usable = false;
        card.get<ui::Toggle>().look.unusable = palette::white;  // the lock's cover dims it
        lock = card.lockCover("lock", unlockHint(environment)).color(palette::ink.withAlpha(0.72f));
        lock->setSiblingIndex(card.part("shade").object().siblingIndex());  // the name stays bright
        return card;
    };
    // The beach has neither lock nor hint, so there is a road to choose from the start.
    handler.beachToggle = addEnvironmentCard(step.screen, cards, "beachToggle", CurrentStageype::BEACH);
    handler.cityToggle = addLockedCard("cityToggle", CurrentStageype::CITY, handler.cityModeLock);
    handler.wildwestToggle = addLockedCard("wildwestToggle", CurrentStageype::DESERT, handler.wildwestModeLock);
    handler.winterlandToggle = addLockedCard("winterlandToggle", CurrentStageype::SNOW, handler.winterlandModeLock);
}

void addWayScreen(HighwayMenu& menu)
{
    const auto [screen, back, next] = addChoiceScreen(menu, "modeSelection", "SELECT TRAFFIC", "mode", "RIDE");
    menu.refs.modeSelection = screen;
    menu.refs.modeBackButton = back;
    menu.refs.modeNextButton = next;
    showSelectedScenery(screen);

    auto& handler = screen.add<ModeSelectionUIHandler>();
    auto cards = addCardRow(screen, 56);
    const Ref<ui::Toggle> oneWay =
        addCard(cards, "oneWayToggle", "one_way", "ONE WAY", "Four lanes, all going your way");
    const Ref<ui::Toggle> twoWay =
        addCard(cards, "twoWayToggle", "two_way", "TWO WAY", "Oncoming traffic, more points");
    handler.twoWayToggle = twoWay;
    // One listener serves both cards: turning "two way" on selects mode 1, and turning it off, as
    // when "one way" is picked in the same radio group, selects mode 0.
    twoWay->onValueChanged.add(handler, [&handler](bool on) { handler.OnSelectMode(on ? 1 : 0); });
    // Brings the toggles in line with the stored mode at each showing. Mode 0 marks "one way", and
    // any other value marks "two way".
    ui::whenShown(screen, [oneWay, twoWay] { (globalProgress().selectedMode == 0 ? oneWay : twoWay)->setOn(true); });
}

}  // namespace pellion
