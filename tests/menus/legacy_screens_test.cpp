/*
 * Checks the older menu screens: the start menu's defaults, paying for a stage, a screen that
 * loads its scene, and two orbit cameras. Coins and preferences outlive the single screen, which
 * is how the tests tell a first visit from a later one.
 */
#include "menus/legacy/level_select.h"
#include "menus/legacy/main_menu.h"
#include "menus/legacy/orbit_cameras.h"
#include "menus/legacy/start_screen.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

using Action = input::PointerEvent::Action;
using LegacyScreensTest = MenuTest;

TEST_F(LegacyScreensTest, TheStartMenuGivesItsDefaultsAndCoinsOnce)
{
    // The Ref turns false once its object is destroyed, which shows that the menu removed the
    // music.
    const Ref<SceneObject> music = createObject("LevelMusic");
    for (int visit = 0; visit < 2; ++visit) {
        auto& menu = createObject("menu").add<MainMenu>();
        menu.startingScore = 250;
        menu.coinsText = menu.object().add<ui::Text>();
        stepFrames();
        EXPECT_EQ(menu.coinsText->text, "250");
        // The first visit writes the default 3. The test then stores 0, and the second visit must
        // leave that choice alone.
        EXPECT_EQ(preferences().getInt("Music"), visit == 0 ? 3 : 0);
        preferences().setInt("Music", 0);
    }
    EXPECT_FALSE(music);
    EXPECT_EQ(preferences().getFloat("NativeWidth"), 1280);
}

TEST_F(LegacyScreensTest, AStageIsPaidForOnceOrElseTheShopOpens)
{
    openMenu();
    SceneObject& object = createObject("stages");
    auto& select = object.add<LevelSelect>();
    select.stageDetailsUI = {object.add<ui::Image>(), object.add<ui::Image>(), object.add<ui::Text>(),
                             object.add<ui::Text>()};
    const int coins = gameState().getCurrentCoins();
    select.stages[1].price = 100;
    // Costs everything held at the start, so once 100 has gone on stage 1 it is out of reach and
    // the shop opens.
    select.stages[2].price = coins;

    select.SelectStage(1);
    // The second choice of the same stage must be free.
    select.SelectStage(1);
    select.SelectStage(2);
    select.SelectSky(2);
    EXPECT_EQ(gameState().getCurrentCoins(), coins - 100);
    // The refused stage 2 does not replace stage 1 as the current level.
    EXPECT_EQ(preferences().getInt("CurrentLevel"), 1);
    EXPECT_EQ(select.stageDetailsUI.areaText->text, "DESERT");
    EXPECT_EQ(select.stageDetailsUI.skyBoxText->text, "NIGHT");
    EXPECT_TRUE(refs().shopPanel->isActive());

    select.StartLevel();
    stepSeconds(1);
    EXPECT_EQ(scenes().activeName(), "GameplayNew");
}

TEST_F(LegacyScreensTest, TheStartScreenLoadsItsScene)
{
    createObject("start").add<StartScreen>().levelName = "GameplayNew";
    stepSeconds(1);
    EXPECT_EQ(scenes().activeName(), "GameplayNew");
}

TEST_F(LegacyScreensTest, TheOrbitCamerasKeepTheirDistanceAndLimits)
{
    SceneObject& target = createObject("target");
    auto& follower = createObject("follower").add<PN_OrbitCamera>();
    follower.lookAt = target;
    auto& dragged = createObject("dragged").add<MouseOrbitScript>();
    dragged.eventTrigger = ui::Builder(createObject("interface")).canvas("canvas").touchArea("pad");
    dragged.SetTarget(true, target, {}, 6);
    stepFrames();

    // A drag of 200 pixels along y, in two moves with a frame after each event.
    for (const auto& [action, y] : {std::pair{Action::Down, 400}, {Action::Move, 300}, {Action::Move, 200}}) {
        input::inject(input::PointerEvent{action, Vec2(600, y)});
        stepFrames();
    }
    EXPECT_NEAR(dragged.object().euler().x, 80, 0.1f);
    // The target stays at the origin, so the length of the position is the distance: the 6 passed
    // to SetTarget here, and the follower's own default of 5 below.
    EXPECT_NEAR(glm::length(dragged.object().position()), 6, 0.01f);
    // Angles are read from 0 to 360, so 300 is a pitch of -60.
    EXPECT_NEAR(follower.object().euler().x, 300, 0.1f);
    EXPECT_NEAR(follower.object().euler().y, 270, 0.1f);
    EXPECT_NEAR(glm::length(follower.object().position()), 5, 0.01f);
}

}  // namespace
}  // namespace pellion
