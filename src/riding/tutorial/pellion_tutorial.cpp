/*
 * Reads from the preferences which hints were seen before, then shows the others as they fall due:
 * the wheelie hint as the game starts, the speed hint two seconds later if a near miss is asked
 * for, and the throttle hint when EnableThrottleUI is called. Showing a hint also stores it as
 * seen.
 */
#include "riding/tutorial/pellion_tutorial.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/storage/preferences.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

using namespace GlobalStringsContainer;

void showAndRemember(SceneObject& hint, const char* key)
{
    hint.show();
    preferences().setInt(key, 1);
    preferences().save();
}

}  // namespace

void PellionTutorial::onEnable()
{
    levelPlayedCounter = preferences().getInt(LEVELCOUNTERPREF);
    speedUIShown = preferences().getInt(SPEEDUIPREF) == 1;
    wheelieUIShown = preferences().getInt(WHEELIEUIPREF) == 1;
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& spawned) { PlayerSpawned(spawned); });
    whileEnabled(PellionGameManager::OnGameStarted, [this] { GameStarted(); });
}

void PellionTutorial::PlayerSpawned(MV_PlayerHandler& spawned)
{
    playerHandler = spawned;
}

void PellionTutorial::GameStarted()
{
    for (const MissionToComplete& mission : game().levelDetails->totalMissions) {
        if (mission.missionObjectiveType == MissionObjectiveType::WHEELIE)
            isWheelieMission = true;
        // Even if several missions ask for a near miss, speedUIShown lets the hint through once.
        if (mission.missionObjectiveType == MissionObjectiveType::NEARMISS)
            callAfter("EnableSpeedUI", 2, [this] { EnableSpeedUI(); });
    }
    if (isWheelieMission && !wheelieUIShown) {
        showAndRemember(*tutorialUI.wheelieObject, WHEELIEUIPREF);
        wheelieUIShown = true;
    }
}

void PellionTutorial::EnableSpeedUI()
{
    // With no player yet, the hint is not marked as seen and stays due for a later ride.
    if (speedUIShown || !playerHandler)
        return;
    showAndRemember(*tutorialUI.speedObject, SPEEDUIPREF);
    speedUIShown = true;
}

void PellionTutorial::EnableThrottleUI()
{
    // The stored 1 takes effect when onEnable reads the counter again; levelPlayedCounter itself
    // is not changed here.
    if (levelPlayedCounter == 0 && tutorialUI.throttleObject)
        showAndRemember(*tutorialUI.throttleObject, LEVELCOUNTERPREF);
}

}  // namespace pellion
