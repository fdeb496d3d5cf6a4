/*
 * Builds the rows of the level's missions at the start of a ride, one for the HUD and one for each
 * of two lists, all on the same record. Each HUD row then reports its completion by event. When
 * the count reaches the total, crashes and the clock are stopped, the popup is shown and the run
 * is told that it is won.
 */
#include "progression/missions/mission_ui_script.h"

#include "bike/sound/attached_audio.h"
#include "core/global_game_manager.h"
#include "engine/scene/scene_manager.h"
#include "progression/missions/gp_mission_item.h"
#include "progression/missions/pause_mission_item.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

// Real seconds.
constexpr float popupDelay = 1;
// With the delay before it, the completion event comes 3 seconds after the last mission is done.
constexpr float popupTime = 2;

}  // namespace

void MissionUIScript::onEnable()
{
    whileEnabled(GPMissionItem::OnMissionComplete, [this](const std::string& text) { MissionComplete(text); });
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& player) { GetPlayer(player); });
}

void MissionUIScript::onStart()
{
    totalMissionsToComplete = static_cast<int>(game().levelDetails->totalMissions.size());
    if (globalProgress().selectedGameMode == SelectedMainModeType::ENDLESS)
        return;

    for (MissionToComplete& record : game().levelDetails->totalMissions) {
        // Shares ownership of the level but points at the record inside it. The mission list must
        // not be resized while rows live, or these pointers would dangle.
        const MissionPtr mission(game().levelDetails, &record);
        instantiate(missionUI.gpMissionItem, missionUI.gpMissionsParent).get<GPMissionItem>()->SetItem(mission);
        for (const auto& list : {missionUI.pauseMissionsParent, missionUI.objectiveMissionsParent})
            instantiate(missionUI.pauseMissionItem, list).get<PauseMissionItem>()->SetItem(mission, true);
    }
}

void MissionUIScript::MissionComplete(const std::string&)
{
    missionUI.playRandomMissionCompleteNotification->PlayRandomClip();
    // With 3 missions, the first two calls stop at counts 1 and 2 and the third goes on. Any
    // further call stops at the first test, so the ending starts once.
    if (completeMissionsCount == totalMissionsToComplete || ++completeMissionsCount < totalMissionsToComplete)
        return;

    if (const auto crashes = findComponent<CollisionController>())
        crashes->IgnoreCollisions(true);
    // Or a time trial could be lost in the seconds that it is shown as won.
    if (player_)
        player_->StopTimeCalculation(LevelCompletedResult::COMPLETE);
    start(completeLevel());
}

void MissionUIScript::GetPlayer(MV_PlayerHandler& player)
{
    player_ = player;
}

Routine MissionUIScript::completeLevel()
{
    co_await realSeconds(popupDelay);
    missionUI.levelCompletePopup->show();
    co_await realSeconds(popupTime);
    // Set before the event, so its listeners already find the level completed.
    game().isLevelCompleted = true;
    PellionGameManager::OnAllMissionsCompleteEvent.raise(LevelCompletedResult::COMPLETE);
}

}  // namespace pellion
