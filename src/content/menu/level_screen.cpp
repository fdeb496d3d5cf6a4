/*
 * Builds the level selection: a scrolling row with one card per level, a scroll bar and arrows.
 * The cards hand their widgets to LevelSelectionUIHandler and to a LevelButtonUIHandler of their
 * own, and clicks and arrow steps both end in OnSelectedLevel. The cards are built once for all
 * environments, so pictures for each environment are prepared in advance, and title, objective and
 * traffic sign are read when shown. A card's place in the row, its index in levelButtons and its
 * level number in the code are the same, counted from 0.
 */
#include "content/menu/level_screen.h"

#include "bike/sound/widget_sounds.h"
#include "content/menu/choice_screens.h"
#include "content/theme/effects.h"
#include "core/behaviours/object_switches.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "menus/highway/level_button_ui_handler.h"
#include "menus/highway/level_selection_ui_handler.h"

namespace pellion {
namespace {

using namespace ui::anchor;

constexpr Vec2 cardSize{228, 380};
// The row is built with no spacing, so the gap between cards comes from here: 248 less a card's
// 228 leaves 20.
constexpr float slotWidth = 248;
constexpr float pictureHeight = 172;

// One picture per level, in the order of the environment's level list, so a level's index also
// finds its picture. The mood in the file name comes from the level's modeType.
std::vector<ui::Sprite> levelPictures(CurrentStageype environment)
{
    std::vector<ui::Sprite> pictures;
    for (const auto& level : *game().levelData.GetLevelDetailsBasedOnGivenEnvironment(environment))
        pictures.push_back(levelPicture(environment, level->modeType));
    return pictures;
}

/// What the level asks for, and whether traffic comes the other way.
void addBriefing(ui::Builder card, int index)
{
    auto objective = card.paragraph("objective", "").fontSize(18).size(cardSize.x - 24, 46).at(top, {0, -256});
    objective.color(palette::muted).get<ui::Text>().lineSpacing = 1.15f;
    auto twoWay = card.image("twoWay", "ui/rewards/two_way", {46, 46}).at(topLeft, {10, -10});
    // Looked up at each showing and not while building, so the texts follow the level data of that
    // moment. The index is captured by value, as the loop that supplies it is over by then.
    ui::whenShown(card, [objective, twoWay, index] {
        const LevelDetailsPtr level = game().levelData.GetLevelDetailsByID(index);
        objective.get<ui::Text>().text = level->objective;
        twoWay.object().setActive(level->wayType == WayType::TwoWay);
    });
}

void addPicture(ui::Builder card, LevelButtonUIHandler& button)
{
    auto picture = card.image("dayNight", "", {cardSize.x - 8, pictureHeight}).at(top, {0, -4});
    button.dayNight = picture;
    // Cover fills the 220 by 172 frame whatever the proportions of the picture.
    button.dayNight->fit = ui::Image::Fit::Cover;
    button.dayNight->cornerRadius = 14;

    auto shade = picture.shape("lockShade", palette::ink.withAlpha(0.55f), {}, 14).stretch().hidden();
    auto padlock = picture.image("lockedUnlocked", "", {84, 84}).offset({0, 10});
    // Ties the shade to the padlock: it appears when the padlock is enabled and goes when it is
    // disabled. The handler therefore needs a Ref to the padlock alone.
    padlock.add<EnableObjectOnEnable>().objectToEnable = shade;
    padlock.add<DisableObjectOnDisable>().objectToDisable = shade;
    button.lockedUnlocked = padlock;

    // Starts 146 below the card's top, while the picture reaches down to 176, so the stars overlap
    // its lower edge by 30. The card must be changed together with pictureHeight, as the texts
    // below have fixed positions.
    auto stars = card.row("stars", 0).at(top, {0, -pictureHeight + 26});
    for (const float size : {46.0f, 58.0f, 46.0f})
        button.stars.push_back(stars.image("star", "", Vec2(size)));
}

void addLevelCard(ui::Builder row, LevelSelectionUIHandler& screen, int index)
{
    auto slot = row.group("slot").size(slotWidth, cardSize.y);
    // Overwritten by each card, so after the loop it refers to the last slot. The slots share one
    // size, so it makes no difference to a measurement which of them is kept.
    screen.levelItem = slot;
    auto card = slot.panel("levelButton." + toText(index)).size(cardSize.x, cardSize.y);
    card.add<PlayButtonClickSound>();
    card.add<ui::Button>().onClick.add(screen, [&screen, index] { screen.OnSelectedLevel(index); });
    auto& button = card.add<LevelButtonUIHandler>();
    // Appended in the order of the calls, so addLevelScreen has to add the cards from 0 upwards
    // for positions to match level indices.
    screen.levelButtons.emplace_back(button);

    addPicture(card, button);
    button.levelNumberText = card.heading("levelNumberText", "").fontSize(48).at(top, {0, -206});
    addBriefing(card, index);

    auto state = card.heading("text", "").fontSize(28).color(palette::gold).at(bottom, {0, 26});
    state.icon("lockMark", Icon::Lock, 22).color(palette::gold).at(left, {-6, 1}).pivot(right);
    button.text = state;
    button.selected = card.highlight("selected");
    button.watchVideoButton = card.videoButton("watchVideoButton", "UNLOCK").size(192, 54).at(bottom, {0, 16}).key("U");
}

// One bar is given to two users: the view, for its horizontal scrolling, and the handler.
void addScrollBar(ui::Builder screen, ui::ScrollView& view, LevelSelectionUIHandler& handler)
{
    auto track = screen.shape("horizontalScroll", palette::white.withAlpha(0.18f), {560, 12}, 6).offset({0, -212});
    auto& bar = track.add<ui::ScrollBar>();
    bar.handle = track.shape("handle", palette::cyan, {}, 6).stretch();
    bar.reach = 14;
    view.horizontalBar = bar;
    handler.horizontalScroll = bar;
}

/// Selects the level beside the selected one, and scrolls it into view.
void stepLevel(LevelSelectionUIHandler& handler, int step)
{
    const GlobalGameDataAsset& progress = globalProgress();
    // Clamped to the existing levels: with 20 levels, a step of 1 from level 19 stays at 19, and a
    // step of -1 from level 0 stays at 0.
    handler.OnSelectedLevel(clamp(progress.currentLevel + step, 0, progress.totalLevels - 1));
    // `progress` is a reference, so this reads the level as OnSelectedLevel has left it, and
    // scrolls to what is really selected.
    handler.scrollTo(progress.currentLevel, 0.25f);
}

}  // namespace

void addLevelScreen(HighwayMenu& menu)
{
    const ChoiceScreen step = addChoiceScreen(menu, "levelSelection", "SELECT LEVEL", "level", "RIDE");
    menu.refs.levelSelection = step.screen;
    menu.refs.levelBackButton = step.backButton;
    menu.refs.levelNextButton = step.nextButton;
    showSelectedScenery(step.screen);
    // The environment is chosen one step earlier, so the title given above is a placeholder until
    // the screen is shown.
    ui::whenShown(step.screen, [&title = step.screen.part("title").get<ui::Text>()] {
        title.text = environmentTitle(game().GetSelectedEnvironment()) + " LEVELS";
    });

    // Read once: it fixes the number of cards and of lock pictures for as long as the screen
    // exists.
    const int totalLevels = globalProgress().totalLevels;
    auto& handler = step.screen.add<LevelSelectionUIHandler>();
    handler.playButton = step.nextButton;
    handler.yellowStarSprite = ui::Sprite("ui/rewards/star");
    handler.silverStarSprite = ui::Sprite("ui/rewards/star_silver");
    handler.levelSprites = levelPictures(CurrentStageype::BEACH);
    handler.cityLevelSprites = levelPictures(CurrentStageype::CITY);
    handler.wildWestSprites = levelPictures(CurrentStageype::DESERT);
    handler.winterlandSprites = levelPictures(CurrentStageype::SNOW);
    handler.levelLockedSprites.assign(totalLevels, ui::Sprite("ui/rewards/lock"));

    auto row = step.screen.scrollList("levels", ui::Layout::Kind::Row, 0).stretch().height(cardSize.y + 50);
    ui::slideIn(row.offset({0, 16}), {160, 0});
    handler.levelContainer = row.content();
    // The handler's sprites and container are set before the cards are added, and the cards then
    // register themselves with it.
    for (int i = 0; i < totalLevels; ++i)
        addLevelCard(row, handler, i);

    auto& view = row.get<ui::ScrollView>();
    // A touch ends a scroll that the handler has under way, such as the one after an arrow press,
    // so that it does not pull against the player's finger.
    view.onTouched.add(handler, [&handler] { handler.stopScrolling(); });
    addScrollBar(step.screen, view, handler);
    addChoiceArrows(step.screen, [&handler](int direction) { stepLevel(handler, direction); });
}

}  // namespace pellion
