/*
 * Prepares the drag race scene and drives it by the calls its buttons make, stepping frames until
 * the race reaches a wanted state. A test calls open() to load the scene, then launch() to get the
 * bikes away, then shift() or the waiting helpers. The accessors read singletons that belong to
 * the loaded scene, so they need open() first, and references taken from them should be fetched
 * again after another open().
 */
#pragma once

#include "content/ride/ride_scene.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/results/drag_race_ending_ui.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace pellion {

/// The game's own drag race, for a player who has seen the hints.
class RaceTest : public GameTest {
protected:
    RaceTest()
    {
        preferences().setInt("TutorialShown", 1);
        preferences().setInt("GearShiftTutorialShown", 1);
        progress().selectedGameMode = SelectedMainModeType::DRAGRACE;
        scenes().addToBuild(rideScene());
    }

    static DragRaceController& race() { return *DragRaceController::instance; }
    static DragRaceEndingUI& ending() { return *DragRaceEndingUI::instance; }
    static CarControllerPlayer& player() { return *race().m_PlayerController; }
    static CarControllerAI& opponent() { return *race().m_AIController; }

    void open(int rung = 0, int bike = 0)
    {
        // The choices must be stored before the load, because the scene sets up its bikes from
        // them.
        progress().selectedOpponentBikeIndex = rung;
        progress().selectedBikeIndex = bike;
        scenes().load(rideScene().name);
        stepFrames(2);
    }

    void stepUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before a frame is stepped, so one that already holds costs no
        // time. A failed assertion leaves just this helper, and the test carries on.
        for (int frame = 0; !condition(); ++frame) {
            ASSERT_LT(frame, 60 * 60) << "it never came about";
            stepFrames();
        }
    }

    /// Up to the frame before the bikes move.
    void launch()
    {
        race().StartCountDown();
        stepUntil([] { return race().raceStarted; });
    }

    void stepUntilRated(CurrentShiftState rating)
    {
        stepUntil([rating] { return race().GetCurrentShiftState() == rating; });
    }

    /// Presses the button, and waits for the change to begin.
    void shift()
    {
        race().ShiftButtonPressed();
        stepUntil([] { return player().gearbox->isShifting; });
    }
};

}  // namespace pellion
