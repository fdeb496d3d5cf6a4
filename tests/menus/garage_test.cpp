/*
 * Opens the garage menu and checks buying, browsing, the reveal of a newly unlocked bike and the
 * turntable. Most of it goes through the garage manager's click handlers, while the drag tests
 * inject pointer events and step frames between them. Coins, bikes and progress are shared game
 * state, so a test sets what it needs before it clicks. The last two tests do without the menu and
 * build the small objects that show or paint a bike.
 */
#include "core/global_game_manager.h"
#include "core/stores/bike_model.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "menus/garage/bike_colours.h"
#include "menus/garage/bike_item.h"
#include "menus/garage/garage_manager.h"
#include "menus/garage/selected_bike.h"
#include "support/menu_test.h"

namespace pellion {
namespace {

class GarageTest : public MenuTest {
protected:
    void openGarage()
    {
        openMenu({"Garage"});
        garage_ = findComponent<GarageManager>();
    }

    // Coins can only be set here by adding the difference: with 300 held, setCoins(100) adds -200.
    static void setCoins(int coins) { gameState().addToCoins(coins - gameState().getCurrentCoins()); }
    static BikeModel& bike(int index) { return manager().garageData.bikes.at(index); }
    static bool canGoOn() { return refs().garageNextButton->usable; }

    Ref<GarageManager> garage_;
};

TEST_F(GarageTest, ABikeIsSoldOnceAndOnlyForItsFullPrice)
{
    openGarage();
    garage_->ButtonClicked("Right");
    // One coin short of the price, the closest case that must still be refused.
    setCoins(bike(1).bikePrice - 1);
    garage_->ButtonClicked("UnlockBike");
    EXPECT_FALSE(bike(1).unlocked);
    EXPECT_FALSE(canGoOn());

    setCoins(bike(1).bikePrice);
    garage_->ButtonClicked("UnlockBike");
    EXPECT_TRUE(canGoOn());
    EXPECT_EQ(refs().coinText->text, "0");
    EXPECT_FALSE(garage_->instantiatedButtons[1]->get<BikeItem>()->bikeLockImage->object().isActive());
    EXPECT_THAT(ui::visibleTexts(), testing::Contains("YOU OWN \n2/7 BIKES"));

    // The purse is filled again so that a second sale could go through; the count stays whole
    // because the bike is already owned.
    setCoins(bike(1).bikePrice);
    garage_->ButtonClicked("UnlockBike");
    EXPECT_EQ(gameState().getCurrentCoins(), bike(1).bikePrice);
}

TEST_F(GarageTest, ABoughtBikeOutlivesAKilledGame)
{
    openGarage();
    garage_->ButtonClicked("Right");
    setCoins(bike(1).bikePrice);
    garage_->ButtonClicked("UnlockBike");

    // Nothing asks for a save in between, so the purchase itself must have stored both the bike
    // and the coins.
    relaunch();
    EXPECT_TRUE(bike(1).unlocked);
    EXPECT_EQ(gameState().getCurrentCoins(), 0);
}

TEST_F(GarageTest, BrowsingStopsAtTheEndsAndNeverOffersTheDailyBike)
{
    openGarage();
    garage_->ButtonClicked("Left");
    EXPECT_EQ(progress().selectedBikeIndex, 0);
    for (int i = 1; i < garage_->totalBikes; ++i) {
        SCOPED_TRACE(i);
        garage_->ButtonClicked("Right");
        const GarageUI& widgets = garage_->garageUI;
        // For each bike exactly one of the two offers shows: the buy button runs for bikes on
        // sale, and the daily rewards notice appears for the others.
        EXPECT_EQ(widgets.buyIfAvailableButton->isRunning(), !bike(i).unlockedByDailyRewardsOnly);
        EXPECT_EQ(widgets.unlockByDailyRewardsObject->isActiveInHierarchy(), bike(i).unlockedByDailyRewardsOnly);
        EXPECT_EQ(Material::named("stageNeon")->color(), manager().garageData.bikeMaterials[i]->color());
    }
    garage_->ButtonClicked("Right");
    EXPECT_EQ(progress().selectedBikeIndex, garage_->totalBikes - 1);
}

TEST_F(GarageTest, NextWaitsForARevealAndThenFollowsTheBikeShown)
{
    // The first round stays on the revealed bike 2; the second browses away to bike 4 while the
    // reveal is running.
    for (const int browsedTo : {2, 4}) {
        bike(2).unlocked = true;
        progress().unlockedBikeIndex = 2;
        progress().showUnlockedBike = true;
        openMenu();
        garage_ = findComponent<GarageManager>();
        EXPECT_EQ(progress().selectedBikeIndex, 2);

        garage_->BikeButtonClicked(browsedTo);
        stepSeconds(2.5f);
        // At 2.5 seconds the reveal still blocks the button. By 3.5 it has ended, and the answer
        // depends on the bike on show, not on the one revealed.
        EXPECT_FALSE(canGoOn());
        stepSeconds(1);
        EXPECT_EQ(canGoOn(), browsedTo == 2);
        EXPECT_FALSE(garage_->garageUI.overlayImage->isActive());
    }
}

TEST_F(GarageTest, TheDailyBikeTakesTheTurntable)
{
    openGarage();
    GlobalGameManager::OnDailyRewardBikeUnlocked.raise(3);
    EXPECT_FALSE(garage_->bikesList[0]->isActive());
    EXPECT_TRUE(garage_->bikesList[3]->isActive());
}

TEST_F(GarageTest, TheTurntableFollowsADragAndThenTurnsOnByItself)
{
    using Action = input::PointerEvent::Action;
    openGarage();
    const auto yaw = [] { return refs().garageObject->euler().y; };
    const float before = yaw();
    input::inject(input::PointerEvent{Action::Down, {600, 400}});
    // A frame passes between the events so that the turntable sees separate moves, 120 pixels to
    // the right in all.
    for (const float x : {640.0f, 680.0f, 720.0f}) {
        stepFrames();
        input::inject(input::PointerEvent{Action::Move, {x, 400}});
    }
    stepFrames();
    input::inject(input::PointerEvent{Action::Up, {720, 400}});
    stepFrames();
    const float dragged = yaw();
    // deltaAngle gives the signed shortest turn, so the check also holds when the yaw wraps past
    // 360. Dragging right makes it negative.
    EXPECT_LT(deltaAngle(before, dragged), -20);

    stepSeconds(1);
    // Left alone, the turntable turns the other way at 10 degrees a second.
    EXPECT_NEAR(deltaAngle(dragged, yaw()), 10, 0.1f);
}

TEST_F(GarageTest, AFingerDraggedAcrossAsMuchOfTheInterfaceTurnsTheBikeAsFarOnAnyScreen)
{
    using Action = input::PointerEvent::Action;
    openGarage();
    const auto turnFor = [this](Pixels size) {
        // Has to be made before the scale factor is read, and stays in place until the lambda
        // returns, so the whole drag happens at this size.
        const Window window({.size = size, .offscreen = true});
        const Vec2 middle = Vec2(size) / 2.0f;
        // Five such moves cover 125 interface units. At a scale of 1.5 a step is 37.5 pixels and
        // the drag 187.5, yet the turn must be the same.
        const float step = 25 * ui::scaleFactor();  // pixels for 25 units of the interface
        const float before = refs().garageObject->euler().y;
        input::inject(input::PointerEvent{Action::Down, middle});
        for (int moves = 1; moves <= 5; ++moves) {
            stepFrames();
            input::inject(input::PointerEvent{Action::Move, middle + Vec2(step * moves, 0)});
        }
        stepFrames();
        input::inject(input::PointerEvent{Action::Up, middle + Vec2(step * 5, 0)});
        stepFrames();
        return deltaAngle(before, refs().garageObject->euler().y);
    };

    const float reference = turnFor({1280, 720});
    EXPECT_LT(reference, -20);
    // Wider, slightly narrower and almost square screens, compared with the 16:9 reference.
    for (const Pixels& size : {Pixels(2400, 1080), Pixels(800, 480), Pixels(1000, 900)})
        EXPECT_NEAR(turnFor(size), reference, 1) << size.x << "x" << size.y;
}

using GarageBikes = GameTest;

TEST_F(GarageBikes, ShowingTheStageShowsTheSelectedBikeAndHidesNone)
{
    progress().selectedBikeIndex = 1;
    SceneObject& stage = createObject("stage");
    // Hidden while the list is filled, so that the component first comes to life with all three
    // bikes in place.
    stage.hide();
    auto& shower = stage.add<EnableBikeBasedOnSelectedBikeIndex>();
    // Bike 0 is visible but not selected, bike 1 selected but hidden, bike 2 neither. Showing the
    // stage must switch on bike 1 and leave the other two as they are.
    for (const bool shown : {true, false, false}) {
        SceneObject& bike = createObject("bike");
        bike.setActive(shown);
        shower.bikesList.push_back(bike);
    }
    stage.show();
    EXPECT_TRUE(shower.bikesList[0]->isActive());
    EXPECT_TRUE(shower.bikesList[1]->isActive());
    EXPECT_FALSE(shower.bikesList[2]->isActive());
}

TEST_F(GarageBikes, ABodyTakesTheBikesColourOnlyWhenItReads)
{
    SceneObject& body = createObject("body");
    // Hidden until the materials and the index are set, so the model does not wake half
    // configured.
    body.hide();
    const MaterialPtr paint = Material::make(Shader::Lit, colors::black);
    body.add<MeshRenderer>().materials = {Material::make(Shader::Lit), paint};
    body.add<Bike3dModel>().bodyMaterialIndex = 1;
    body.show();
    BikeModel bike;
    // The order matters: the unreadable text has to leave the red from the round before, and black
    // at the end shows that a valid colour of zeros is still applied.
    for (const auto& [hex, red] : {std::pair{"#FF0000", 1.0f}, {"not a colour", 1.0f}, {"#000000", 0.0f}}) {
        bike.defaultHexValue = hex;
        body.get<Bike3dModel>()->SetBikeColor(bike);
        EXPECT_EQ(paint->color().r, red) << hex;
        EXPECT_EQ(paint->color(property::emissionColor).r, red);
    }
}

}  // namespace
}  // namespace pellion
