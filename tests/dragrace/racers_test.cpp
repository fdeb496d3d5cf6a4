/*
 * Checks how the player's and the opponent's bikes gain speed, change gear, spend nitro and answer
 * keys, on the real race scene. Most tests open a rung, launch, and then either press buttons or
 * write straight into a gearbox, speed or tank to reach a state quickly. Reloading with open() in
 * the middle of a test starts a fresh race, so bike settings have to be applied again after it.
 */
#include "dragrace/dials/dials.h"
#include "dragrace/dials/race_progress.h"
#include "dragrace/flow/race_loader.h"
#include "dragrace/race_test.h"
#include "dragrace/racers/car_info.h"
#include "engine/input/events.h"
#include "engine/ui/controls/button.h"

namespace pellion {
namespace {

using Racers = RaceTest;
using enum CurrentShiftState;

TEST_F(Racers, SpeedStepsByPullLessDrag)
{
    open();
    launch();
    stepFrames();
    // Setting the three figures by hand makes the expected gains independent of the bike's own
    // data.
    CarInfo& stats = *player().car;
    stats.Power = 60;  // a pull of 0.5 in first gear, and 0.8 with nitro
    stats.Acceleration = 400;
    stats.MaxSpeed = 160;

    struct Case {
        int gear;
        float speed;
        bool nitro;
        float gain;
    };
    // At speed 30 in first gear drag takes 0.025 from the pull, leaving 0.475, or 0.775 with
    // nitro. A negative gain means the bike slows, as at speed 60 in first gear even with nitro:
    // 0.5 - 0.6125 = -0.1125.
    for (const Case& step : {Case{1, 0, false, 0.5f},
                             {1, 30, false, 0.475f},
                             {1, 30, true, 0.775f},
                             {1, 60, true, 0.5f - 0.6125f},
                             {2, 90, false, 0.25f - 0.49f},
                             {5, 150, false, 0.075f},
                             {5, 170, false, -0.025f}}) {
        player().gearbox->currentTransfer = step.gear;
        // The gear was written directly rather than changed by a shift, so the values derived from
        // it must be worked out again.
        player().gearbox->CalculateTransferValues();
        player().SetCurrentSpeed(step.speed);
        player().UpdateNos(step.nitro);
        const float z = player().object().position().z;
        stepFrames();
        EXPECT_NEAR(player().GetCurrentSpeed() - step.speed, step.gain, 1e-4) << step.gear << " at " << step.speed;
        // The bike moves by the speed it had before the frame's gain: at speed 30 it covers 30 /
        // 240 = 0.125. Using the new speed, 30.475, would be about 0.002 off and fail the
        // tolerance.
        EXPECT_NEAR(player().object().position().z - z, step.speed / 240, 1e-4);
    }
}

TEST_F(Racers, RevvingLeavesNeitherSpeedNorASprintTime)
{
    open();
    race().Throttle(true);
    stepSeconds(5);
    // Holding the throttle before the start revs up to second gear's top speed and stays there.
    EXPECT_EQ(player().GetCurrentSpeed(), race().topSpeedOf(2));

    launch();
    stepFrames(2);
    EXPECT_FALSE(race().isPerfectStart);
    // Two frames in, the speed must have been built from rest; revs carried over would show up
    // here and could also record a sprint time.
    EXPECT_LT(player().GetCurrentSpeed(), 2);
    EXPECT_FALSE(ending().playerStats.timeToSixtyUpdated);
}

TEST_F(Racers, TheFirstOpponentWaitsForThePlayersGearAndTheOthersShiftAtTheLimit)
{
    open(0);
    launch();
    stepSeconds(5);
    // Five seconds without a shift from the player leave this opponent in first gear.
    EXPECT_EQ(opponent().gearbox->currentTransfer, 1);
    shift();
    stepFrames();
    EXPECT_EQ(opponent().gearbox->currentTransfer, 2);

    open(1);
    launch();
    stepUntil([] { return opponent().gearbox->currentTransfer == 2; });
    // On the next rung the player never shifts, yet the opponent changes up at first gear's top
    // speed, within 0.6.
    EXPECT_NEAR(opponent().GetCurrentSpeed(), race().topSpeedOf(1), 0.6f);
}

TEST_F(Racers, AnOpponentGivesBackTheGearsItTookOnlyToKeepUpWhenThePlayerChangesDown)
{
    open(0);
    launch();
    for (int i = 0; i < 3; ++i) {
        shift();
        stepSeconds(0.3f);
    }
    // Three changes take the player from first to fourth, and the opponent has followed. Two steps
    // down then bring both to second.
    EXPECT_EQ(opponent().gearbox->currentTransfer, 4);
    player().PreviousGear();
    player().PreviousGear();
    stepFrames(3);
    EXPECT_EQ(opponent().gearbox->currentTransfer, 2);

    // One that changed up by itself keeps what it chose.
    open(1);
    launch();
    stepUntil([] { return opponent().gearbox->currentTransfer == 3; });
    // Writing the gear puts the player level with the opponent without any shift, so the step down
    // to second is the sole event the opponent could react to.
    player().gearbox->currentTransfer = 3;
    player().PreviousGear();
    stepFrames(3);
    EXPECT_EQ(opponent().gearbox->currentTransfer, 3);
}

TEST_F(Racers, EachOpponentIsFasterThanTheLast)
{
    // The starting value is far above any race time, so the first rung passes and sets the mark
    // for the next.
    float slower = 1000;  // seconds
    for (int rung = 0; rung < DragRaceData::ladderSize; ++rung) {
        open(rung);
        // A fixed shift offset on every rung means the times differ by the bikes and not by when
        // they change gear. It has to follow open(), which loads a new opponent.
        opponent().car->gearShiftOffsetForAI = 25.6f;
        launch();
        stepUntil([] { return ending().opponentWon; });
        EXPECT_LT(ending().opponentStats.totalTimeToFinish, slower - 0.15f) << rung;
        slower = ending().opponentStats.totalTimeToFinish;
    }
}

TEST_F(Racers, TheGreenLastsLongEnoughToHitOnEveryBikeInEveryGear)
{
    for (int bike = 0; bike < std::ssize(manager().garageData.bikes); ++bike) {
        open(0, bike);
        launch();
        for (int gear = 1; gear < Gearbox::MAX_TRANSFER; ++gear) {
            stepUntilRated(PERFECT);
            const float entered = race().GetTime();
            stepUntilRated(LATE);
            // At 60 frames a second, 0.18 seconds is about 11 frames between the rating turning
            // perfect and turning late.
            EXPECT_GT(race().GetTime() - entered, 0.18f) << "bike " << bike << ", gear " << gear;
            shift();
            // Once the change has begun the rating must already be early, or the next wait for
            // PERFECT could end at once on the old gear's rating.
            EXPECT_EQ(race().GetCurrentShiftState(), EARLY);
        }
        EXPECT_FALSE(player().isFinished);
    }
}

TEST_F(Racers, ASecondPressIsNeverPerfectAndQuickPressesRetireTheButton)
{
    int perfectShifts = 0;
    // The listener is tied to the world and added before the scene opens, so it counts from the
    // first press.
    DragRaceController::PerfectShiftEvent.add(world_, [&] { ++perfectShifts; });
    open();
    launch();
    stepUntilRated(PERFECT);
    // Five presses two frames apart start in first gear, where four changes reach the top. The
    // first press is perfect, and the others land too soon after it to count as such.
    for (int press = 0; press < 5; ++press) {
        race().ShiftButtonPressed();
        stepFrames(2);
    }
    stepSeconds(0.5f);
    EXPECT_EQ(perfectShifts, 1);
    EXPECT_EQ(race().GetPlayerCurrentGear(), 5);
    EXPECT_FALSE(race().gearShiftButton->answers());
}

TEST_F(Racers, ChangingDownOutOfTopGearBringsBackTheShiftButton)
{
    open();
    launch();
    // Four presses, each given time to finish, go from first to fifth, where the button stops
    // answering.
    for (int press = 0; press < 4; ++press) {
        race().ShiftButtonPressed();
        stepSeconds(0.3f);
    }
    ASSERT_EQ(race().GetPlayerCurrentGear(), 5);
    ASSERT_FALSE(race().gearShiftButton->answers());

    input::inject(input::KeyEvent{"Down", true});
    stepFrames();
    // The release is sent a frame later so the key is not left held for the presses that follow.
    input::inject(input::KeyEvent{"Down", false});
    stepFrames();
    EXPECT_EQ(race().GetPlayerCurrentGear(), 4);
    EXPECT_TRUE(race().gearShiftButton->answers());

    race().ShiftButtonPressed();
    stepSeconds(0.3f);
    EXPECT_EQ(race().GetPlayerCurrentGear(), 5);
    EXPECT_FALSE(race().gearShiftButton->answers());
}

TEST_F(Racers, NitroThatRunsOutAtExactlyZeroIsSpent)
{
    open();
    launch();
    // The tank holds exactly one frame's worth, so it lands on zero rather than below it. A test
    // for less than zero would leave the nitro burning.
    player().nitrometer->CurrentNitro = Time::step;
    race().NosButtonPressed();
    stepFrames(3);
    EXPECT_EQ(player().nitrometer->CurrentNitro, 0);
    EXPECT_FALSE(race().nitroOn);
    EXPECT_EQ(race().nitroButtonImage->sprite, race().nitroOffSprite);
}

TEST_F(Racers, TheIconsFollowAStripLaidAlongX)
{
    open();
    auto& icons = createObject("icons").add<CarIconController>();
    icons.carPlayerIcon = createObject("playerIcon");
    icons.carOpponentIcon = createObject("opponentIcon");
    icons.roadController = race().raceLoader->roadController;
    icons.player = player().object();
    icons.opponent = opponent().object();
    // Halfway along 427 the player's icon sits at 0, while the opponent, still at its start, sits
    // at -150. Both fit a strip that maps 0 to 427 onto -150 to 150.
    player().object().setPosition({427.0f / 2, 0, 0});
    stepFrames();
    EXPECT_FLOAT_EQ(icons.carPlayerIcon->localPosition().x, 0);
    EXPECT_FLOAT_EQ(icons.carOpponentIcon->localPosition().x, -150);
}

TEST_F(Racers, TheBackKeyQuitsUnlessADialogHasFrozenTheRace)
{
    open();
    // The frozen pass comes first, so a quit request there could not be left over from the running
    // one.
    for (const float timeScale : {0.0f, 1.0f}) {
        Time::setScale(timeScale);
        for (const bool down : {true, false}) {
            input::inject(input::KeyEvent{"Escape", down});
            stepFrames();
        }
        EXPECT_EQ(world_.takeQuitRequest(), timeScale > 0);
    }
}

TEST_F(Racers, ABikeWithoutATemplateRacesAsTheFirst)
{
    // Index 99 has no template of its own, so the player gets the first entry of the car set.
    open(0, 99);
    EXPECT_EQ(player().car->Name, race().raceLoader->carSet.front().name);
}

}  // namespace
}  // namespace pellion
