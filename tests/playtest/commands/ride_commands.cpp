// Shortcuts into a ride, and what can be read of one.
#include "bike/cockpit/player_score_script.h"
#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "playtest/command.h"
#include "playtest/profile.h"
#include "playtest/reading.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/ride_layers.h"
#include "riding/run/pellion_game_manager.h"

#include <fmt/core.h>

namespace pellion {
namespace {

/// What the game announces but does not count.
struct Tally final : Tracked {
    // These counts are kept here because the game only raises events for them. They cover the time
    // since the player last spawned.
    int nearMisses = 0;
    int oncomingNearMisses = 0;
    int overtakes = 0;
    int livesLost = 0;

    Tally()
    {
        // All four go back to zero together, so a second ride in the same script does not inherit
        // the counts of the first.
        MV_PlayerHandler::OnPlayerSpawned.add(*this,
                                              [this] { nearMisses = oncomingNearMisses = overtakes = livesLost = 0; });
        MV_PlayerHandler::OnNearMiss.add(*this, [this] { ++nearMisses; });
        MV_PlayerHandler::OnComingNearMiss.add(*this, [this] { ++oncomingNearMisses; });
        // Both kinds of overtaking add to one count.
        MV_PlayerHandler::OnGenericOverTake.add(*this, [this] { ++overtakes; });
        MV_PlayerHandler::OnSpecificOverTake.add(*this, [this] { ++overtakes; });
        PellionGameManager::OnLifeLost.add(*this, [this] { ++livesLost; });
    }
} tally;

// Takes a word and turns its position among the enumerator names into the value. This holds for
// enums whose values count up from 0 in the order of their names.
template <NamedEnum E>
E named(Arguments& arguments)
{
    const auto& names = enumeratorNames<E>();
    return static_cast<E>(arguments.oneOf({names.begin(), names.end()}));
}

/// The level is replaced by a copy, so that the saved list stays as it was shipped.
LevelDetails& alteredLevel()
{
    // A reference to the game's own pointer, so the assignment below changes what the game plays.
    // Each call copies the present level, so the changes of several options add up. A level must
    // have been chosen already.
    LevelDetailsPtr& level = game().levelDetails;
    level = std::make_shared<LevelDetails>(*level);
    return *level;
}

// Takes one option and its values from the front of the arguments. Order matters: "level" puts an
// entry of the saved list in place and so drops earlier changes to mood, way, time or missions,
// which therefore belong after it.
void takeOption(Arguments& arguments, bool& hasOwnMissions)
{
    const auto game = GlobalGameManager::Instance();
    GlobalGameDataAsset& choices = game->globalGameData;
    if (arguments.take("level")) {
        const int level = arguments.integer();
        const LevelList* list = game->levelData.GetLevelDetailsBasedOnSelectedEnvironment();
        // Without a list for the chosen environment the count is 0, and every level is refused.
        // Otherwise level 3 is stored as index 2.
        const int levels = list ? static_cast<int>(list->size()) : 0;
        if (level < 1 || level > levels)
            throw CommandFailure(fmt::format("levels count from 1 to {}", levels));
        choices.currentLevel = level - 1;
        game->levelDetails = game->levelData.GetLevelDetailsByID(choices.currentLevel);
    } else if (arguments.take("mood")) {
        alteredLevel().modeType = named<ModeType>(arguments);
    } else if (arguments.take("way")) {
        // "one" is stored as 0 and "two" as 1, both in the menu's choice and in the level's way
        // type, which have to agree.
        choices.selectedMode = arguments.oneOf({"one", "two"});
        alteredLevel().wayType = static_cast<WayType>(choices.selectedMode);
    } else if (arguments.take("bike")) {
        choices.selectedBikeIndex = arguments.integer();
    } else if (arguments.take("time")) {
        alteredLevel().levelTime = arguments.integer();
    } else if (arguments.take("vehicle")) {
        // Applies to the mission added last, so it follows the mission that it narrows. With no
        // mission given, it changes the last one that the level already has.
        auto& missions = alteredLevel().totalMissions;
        MissionToComplete& last = missions.at(missions.size() - 1);
        last.requiresSpecificVehicle = true;
        last.requiredVehicleType = named<VEHICLETYPE>(arguments);
    } else if (arguments.take("mission")) {
        auto& missions = alteredLevel().totalMissions;
        // The first mission option clears those that came with the level, and later ones add to
        // the list. Two such options thus leave exactly two missions.
        if (!std::exchange(hasOwnMissions, true))
            missions.clear();
        // Read in a statement of its own, because the objective's word stands before its target
        // number.
        const auto objective = named<MissionObjectiveType>(arguments);
        missions.push_back({.missionObjectiveType = objective, .missionProgressToComplete = arguments.number()});
    } else {
        throw CommandFailure("no such option: " + arguments.word());
    }
}

// The order is fixed: the profile first, then mode and environment, which the level lookup depends
// on, then the options, and the scene last, once everything it is to play is chosen.
void ride(Playtest& playtest, Arguments& arguments)
{
    loadProfile(playtest);
    const auto game = GlobalGameManager::Instance();
    GlobalGameDataAsset& choices = game->globalGameData;
    choices.selectedGameMode = named<SelectedMainModeType>(arguments);
    // The arena's stage has no road.
    choices.selectedEnvironment = static_cast<CurrentStageype>(arguments.oneOf({"BEACH", "CITY", "DESERT", "SNOW"}));
    choices.dragRaceData.dragRaceStage = choices.selectedEnvironment;
    // The first level is the starting point, so the options have something to copy, and changes
    // made for an earlier ride are gone.
    choices.currentLevel = 0;
    game->levelDetails = game->levelData.GetLevelDetailsByID(0);

    // Starts afresh with each ride command, so every ride can replace its level's missions once.
    bool hasOwnMissions = false;
    while (!arguments.isEmpty())
        takeOption(arguments, hasOwnMissions);
    scenes().load(GlobalStringsContainer::GAMEPLAY);
    playtest.step();
}

// Looks the rider up anew at each call and never keeps it, since a step may end the ride.
MV_PlayerHandler& player()
{
    const auto manager = PellionGameManager::instance;
    if (!manager || !manager->player)
        throw CommandFailure("no ride is running");
    return *manager->player;
}

void crash(Playtest& playtest, Arguments& arguments)
{
    // One crash to a step, so that the game can respond before the next. The count loses its
    // fraction: 2.7 crashes twice, and 0 or less does nothing. If the rider is gone before the
    // last crash, the command fails.
    for (int left = static_cast<int>(arguments.numberOr(1)); left > 0; --left) {
        player().CrashPlayer();
        playtest.step();
    }
}

// Adds no fields while no ride is running, where a command that needs the rider would fail
// instead.
void readRide(Fields& field)
{
    const auto manager = PellionGameManager::instance;
    if (!manager || !manager->player)
        return;
    MV_PlayerHandler& rider = *manager->player;
    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("started", rider.gameStarted());
    show("ended", manager->hasRideEnded());
    show("crashed", rider.playerCrashed);
    // Not a flag of the rider: it is read from the layer that the collider's object is on at this
    // moment.
    show("ghost", rider.object().get<CollisionController>()->collisionCollider->object().layer() ==
                      layerNamed(ride_layers::ghost));
    show("x", rider.object().position().x);
    show("distance", rider.distance);
    show("speed", rider.speed);
    show("score", rider.score);
    show("combo", rider.combo);
    show("timeLeft", rider.timeLeft);
    show("highSpeed", rider.highSpeedCurrent);
    show("wrongWay", rider.opposideDirectionCurrent);
    show("lives", manager->remainingLives);
    show("coins", manager->coinsCollected);
    show("nearMisses", tally.nearMisses);
    show("oncomingNearMisses", tally.oncomingNearMisses);
    show("overtakes", tally.overtakes);
    show("livesLost", tally.livesLost);
    // Left out when the scene has no such component, so a script may find the other fields without
    // this one.
    if (const auto pace = findComponent<PlayerScoreScript>())
        show("pace", pace->inGameScore);
}

// Needs only the game manager and no rider, so it can still answer after the ride's scene has
// gone.
void readHandOver(Fields& field)
{
    if (const auto game = GlobalGameManager::Instance()) {
        field("completed", game->isLevelCompleted);
        field("failed", game->isLevelFailed);
        field("leadsOn", game->loadGameplayAfterGameOver);
    }
}

const Reading readings[] = {{"ride", readRide}, {"handOver", readHandOver}};

const Command commands[] = {
    {"ride MODE ENVIRONMENT [level N] [mood M] [way one|two] [bike N] [time SECONDS] "
     "[mission OBJECTIVE TARGET [vehicle KIND]]...",
     "Loads the profile if need be, chooses as the menu would, and opens the ride at its objective panel", ride},
    {"crash [TIMES]", "As if the rider had hit a car", crash},
};

}  // namespace
}  // namespace pellion
