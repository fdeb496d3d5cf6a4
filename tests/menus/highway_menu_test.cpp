/*
 * Walks the highway menu by sending button names and checks which screen is shown, where the
 * camera stands and what the progress keeps. Flags in the shared progress and manager decide the
 * screen on which a freshly opened menu starts, so tests set them before openMenu. Camera checks
 * wait a little over two seconds for a glide to end. The last test goes on into the ride and looks
 * at the level it was given.
 */
#include "core/messages/messaging_system.h"
#include "engine/input/events.h"
#include "menus/highway/environment_selection_ui_handler.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

using enum SelectedMainModeType;
using HighwayMenuTest = MenuTest;

TEST_F(HighwayMenuTest, EachModeLeadsToItsLastScreenAndBack)
{
    // One trip through the menu: the buttons to the last screen for a mode, then those that lead
    // back to the mode selection.
    struct Route {
        SelectedMainModeType mode;
        std::vector<const char*> forward;
        const char* lastScreen;
        std::vector<const char*> back;
    };
    const Route routes[] = {
        {CAREER, {"MainModeNext", "EnvNext"}, "levelSelection", {"LevelBack", "EnvBack"}},
        {TIMETRIAL, {"MainModeNext", "EnvNext"}, "levelSelection", {"LevelBack", "EnvBack"}},
        {ENDLESS, {"MainModeNext", "EnvNext"}, "modeSelection", {"ModeBack", "EnvBack"}},
        {DRAGRACE, {"MainModeNext"}, "ladderModeSelection", {"LadderModeBack"}},
    };
    // The unknown button at the end must change nothing, since the first route starts from the
    // screen that GarageNext opened.
    openMenu({"Garage", "GarageNext", "NoSuchButton"});
    for (const Route& route : routes) {
        SCOPED_TRACE(nameOf(route.mode));
        progress().selectedGameMode = route.mode;
        for (const char* step : route.forward)
            send(step);
        EXPECT_EQ(shownScreens(), route.lastScreen);
        for (const char* step : route.back)
            send(step);
        // Also the start of the next route, as the menu is opened only once for all of them.
        EXPECT_EQ(shownScreens(), "mainModeSelection");
        EXPECT_EQ(progress().selectedGameMode, route.mode);
    }
}

TEST_F(HighwayMenuTest, OpensTheScreenThatTheLastRideCallsFor)
{
    progress().selectedGameMode = DRAGRACE;
    progress().loadLadderModeByDefault = true;
    openMenu();
    EXPECT_EQ(shownScreens(), "ladderModeSelection");
    // The flag is used up by the opening, so it cannot send a later one to the ladder again.
    EXPECT_FALSE(progress().loadLadderModeByDefault);

    progress().showUnlockedBike = true;
    openMenu();
    EXPECT_EQ(shownScreens(), "garageManager");

    progress().showUnlockedBike = true;
    // Both flags ask for a screen, and the XP results win over the bike reveal.
    progress().CanUpdateXpAfterLevelComplete = true;
    openMenu();
    EXPECT_EQ(shownScreens(), "xpLevelManager");

    progress().showUnlockedBike = true;
    manager().isLevelFailed = true;
    openMenu();
    EXPECT_EQ(shownScreens(), "xpLevelManager");
    EXPECT_TRUE(progress().showUnlockedBike) << "the reveal waits until the results are done";

    // The menu has been opened four times by now, but the event is logged once.
    EXPECT_EQ(std::ranges::count(events_, "DSK_MM_LDED"), 1);
}

TEST_F(HighwayMenuTest, ReturnsToTheSideThatWasShownLast)
{
    openMenu();
    findComponent<MenuSides>()->show(MenuSide::Panel);
    openMenu();
    // With the panel shown last, the highway menu has no instance after reopening; it appears only
    // when its side is shown.
    EXPECT_FALSE(MainMenuManagerDunle::instance);

    findComponent<MenuSides>()->show(MenuSide::Highway);
    stepFrames();
    EXPECT_EQ(shownScreens(), "mainMenu");
    EXPECT_EQ(refs().coinText->text, std::to_string(gameState().getCurrentCoins()));
}

TEST_F(HighwayMenuTest, TheCameraGlidesToTheGarageAndHome)
{
    openMenu();
    const Vec3 home = refs().mainGarageCamera->position();
    send("Garage");
    stepSeconds(2.1f);
    EXPECT_LT(glm::length(refs().mainGarageCamera->position() - refs().garageCameraTarget->position()), 0.01f);
    send("GarageBack");
    stepSeconds(2.1f);
    EXPECT_LT(glm::length(refs().mainGarageCamera->position() - home), 0.01f);
}

// Each shortcut lands on a screen behind the garage without passing through it, so the camera has
// not made its usual trip. Going back must still bring it to the garage view, and from there to
// the home view.
TEST_F(HighwayMenuTest, AShortcutPastTheGarageLeadsBackToItsOwnView)
{
    struct Shortcut {
        const char* name;
        std::function<void()> take;
        std::vector<const char*> back;
    };
    const Shortcut shortcuts[] = {
        {"after a drag race",
         [this] {
             progress().selectedGameMode = DRAGRACE;
             progress().loadLadderModeByDefault = true;
             openMenu();
         },
         {"LadderModeBack", "MainModeBack"}},
        {"after an environment's last level",
         [this] {
             progress().selectedGameMode = CAREER;
             openMenu();
             manager().NavigateToEnvironmentSelection();
             stepFrames();
         },
         {"EnvBack", "MainModeBack"}},
        {"from a reward's new mode",
         [this] {
             openMenu();
             // Sends GarageNext with the main menu hidden and the garage never opened.
             refs().mainMenu->hide();
             send("GarageNext");
         },
         {"MainModeBack"}},
    };
    for (const Shortcut& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.name);
        shortcut.take();
        const Vec3 home = MainMenuManagerDunle::instance->defaultCameraPosition;
        // The two views must lie clearly apart, or the checks within 0.01 below could not tell
        // them from each other.
        ASSERT_GT(glm::length(home - refs().garageCameraTarget->position()), 0.5f);
        for (const char* step : shortcut.back)
            send(step);
        stepSeconds(2.1f);
        EXPECT_EQ(shownScreens(), "garageManager");
        EXPECT_LT(glm::length(refs().mainGarageCamera->position() - refs().garageCameraTarget->position()), 0.01f);

        send("GarageBack");
        stepSeconds(2.1f);
        EXPECT_EQ(shownScreens(), "mainMenu");
        EXPECT_LT(glm::length(refs().mainGarageCamera->position() - home), 0.01f);
    }
}

TEST_F(HighwayMenuTest, AnUnlockedEnvironmentOpensAndIsAnnouncedOnce)
{
    openMenu({"Garage", "GarageNext", "MainModeNext"});
    const auto screen = findComponent<EnvironmentSelectionUIHandler>();
    SceneObject& message = *MessagingSystem::instance->messagePanelParent;
    EXPECT_FALSE(screen->wildwestToggle->usable);

    // The unlock is written straight to the preferences while the screen is open; leaving and
    // entering again makes the screen read it.
    preferences().setInt("DesertModeUnlocked", 1);
    send("EnvBack");
    send("MainModeNext");
    EXPECT_TRUE(screen->wildwestToggle->usable);
    EXPECT_FALSE(screen->cityToggle->usable);
    EXPECT_TRUE(message.isActive());
    EXPECT_THAT(MessagingSystem::instance->messageText->text, testing::StartsWith("WILDWEST MODE IN NOW UNLOCKED!"));

    // Press and release fall in separate frames, as with a real key.
    for (const bool down : {true, false}) {
        input::inject(input::KeyEvent{"Escape", down});
        stepFrames();
    }
    EXPECT_FALSE(message.isActive()) << "the back key answers a message that has only its OK";
    // The key closed the message only and did not also go one screen back.
    EXPECT_EQ(shownScreens(), "environmentSelection");

    // A failed check above does not end the test, so the message is hidden here to start the
    // second visit from a known state.
    message.hide();
    screen->wildwestToggle->setOn(true);
    send("EnvBack");
    send("MainModeNext");
    EXPECT_FALSE(message.isActive());
    EXPECT_EQ(progress().selectedEnvironment, CurrentStageype::DESERT);
}

TEST_F(HighwayMenuTest, TheChosenWayNeverChangesAStoredLevel)
{
    LevelDetails& stored = selectLevel(CurrentStageype::BEACH, 0);
    stored.wayType = WayType::TwoWay;
    // Endless comes first on purpose: it rides one way over a level stored as two-way, so a change
    // written to the stored level would show up in the career ride after it.
    const std::pair<SelectedMainModeType, WayType> rides[] = {
        {ENDLESS, WayType::OneWay}, {CAREER, WayType::TwoWay}, {TIMETRIAL, WayType::TwoWay}};
    for (const auto& [mode, way] : rides) {
        progress().selectedGameMode = mode;
        openMenu({"XPLevelNext"});
        stepFrames();
        EXPECT_EQ(scenes().activeName(), "GameplayNew");
        // For endless this differs from the stored way, so the ride cannot be using the stored
        // level itself.
        EXPECT_EQ(manager().levelDetails->wayType, way) << nameOf(mode);
        EXPECT_EQ(stored.wayType, WayType::TwoWay);
    }
}

}  // namespace
}  // namespace pellion
