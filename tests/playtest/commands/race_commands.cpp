// Shortcuts into a drag race, and what can be read of one.
#include "content/dragrace/race_table.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "dragrace/dials/dials.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/results/dr_score_display.h"
#include "dragrace/results/drag_race_ending_ui.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/preferences.h"
#include "playtest/command.h"
#include "playtest/profile.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

// Serves "racer" directly and "race" as its second half. The profile is loaded before the options
// write into the progress, and options are taken in any order until the arguments run out, so
// nothing else can follow them in a command.
void prepareRacing(Playtest& playtest, Arguments& arguments)
{
    loadProfile(playtest);
    GlobalGameDataAsset& choices = globalProgress();
    while (!arguments.isEmpty()) {
        if (arguments.take("bike")) {
            // The bike is chosen before the unlocking, which asks the game for its current bike.
            choices.selectedBikeIndex = arguments.integer();
            game().GetCurrentBike().unlocked = true;
        } else if (arguments.take("beaten")) {
            choices.dragRaceData.totalBeatedOppoents = arguments.integer();
        } else if (arguments.take("taught")) {
            preferences().setInt("TutorialShown", 1);
            preferences().setInt("GearShiftTutorialShown", 1);
        } else {
            // No take matched, so the word is still there to be named in the message.
            throw CommandFailure("no such option: " + arguments.word());
        }
    }
}

void race(Playtest& playtest, Arguments& arguments)
{
    // Scripts count rungs from 1 and the table from 0, so "race 1" meets opponent 0. It is read
    // first because prepareRacing uses up all the arguments after it.
    const int rung = arguments.integer() - 1;
    prepareRacing(playtest, arguments);

    const Opponent opponent = RaceTable::load().opponents.at(rung);
    GlobalGameDataAsset& choices = globalProgress();
    choices.selectedGameMode = SelectedMainModeType::DRAGRACE;
    // The progress holds the rung in two places, and both must name the same opponent.
    choices.selectedOpponentBikeIndex = choices.dragRaceData.selectedOpponentIndex = rung;
    choices.SetOpponentDetails(opponent.rider, opponent.venue.modeType, opponent.venue.selectedEnv);
    useOpponentsMood();
    // Loaded last, so that the mode, opponent and venue are settled before the gameplay scene
    // begins.
    scenes().load(GlobalStringsContainer::GAMEPLAY);
    playtest.step();
}

// Adds no fields at all outside a drag race, rather than zeros that a script could mistake for a
// result. The opponent's controller is the sign that a race is set up; the player's controller and
// the ending panel are then taken to be there too.
void readRace(Fields& field)
{
    const auto race = DragRaceController::instance;
    if (!race || !race->m_AIController)
        return;
    const CarControllerPlayer& player = *race->m_PlayerController;
    const CarControllerAI& opponent = *race->m_AIController;
    const DragRaceEndingUI& ending = *DragRaceEndingUI::instance;
    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("started", race->raceStarted);
    show("rating", nameOf(race->GetCurrentShiftState()));
    show("perfectStart", race->isPerfectStart);
    // This and the coins come from the ending's score display, not from the race controller.
    show("perfectShifts", ending.scoreDisplay->perfectShiftCount);
    show("gear", race->GetPlayerCurrentGear());
    show("speed", player.GetCurrentSpeed());
    show("nitroOn", player.IsNitroOn());
    show("nitroLeft", player.nitrometer->CurrentNitro);
    // Positive while the player is farther along z: 120 against 112 gives 8, and the reverse gives
    // -8.
    show("lead", player.object().position().z - opponent.object().position().z);
    show("opponentGear", opponent.gearbox->currentTransfer);
    show("opponentSpeed", opponent.GetCurrentSpeed());
    show("finished", player.isFinished);
    show("won", ending.playerWon);
    show("lost", ending.opponentWon);
    show("time", ending.playerStats.totalTimeToFinish);
    show("opponentTime", ending.opponentStats.totalTimeToFinish);
    show("timeToSixty", ending.playerStats.timeToSixty);
    show("coins", ending.scoreDisplay->totalCoins);
}

// Nothing else here uses this object: constructing it is what ties the name "race" to the
// function.
const Reading raceReading("race", readRace);

const Command commands[] = {
    {"racer [bike N] [beaten N] [taught]", "Gives the player a bike, a place on the ladder, or both hints as seen",
     prepareRacing},
    {"race RUNG [bike N] [beaten N] [taught]", "The same, and opens the drag race against that opponent, from 1", race},
};

}  // namespace
}  // namespace pellion
