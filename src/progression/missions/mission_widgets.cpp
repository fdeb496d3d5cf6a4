/*
 * Small widgets that read the level's mission list: one hides itself in endless mode, one fills an
 * image with the mean progress, and one animates a button in wheelie levels.
 */
#include "progression/missions/mission_widgets.h"

#include "core/global_game_manager.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

const std::vector<MissionToComplete>& levelMissions()
{
    return game().levelDetails->totalMissions;
}

float shareDone(const MissionToComplete& mission)
{
    // A target of zero counts as done, which also avoids dividing by it.
    return mission.missionProgressToComplete > 0 ? mission.currentProgress / mission.missionProgressToComplete : 1;
}

}  // namespace

void GpMissions::onStart()
{
    if (globalProgress().selectedGameMode == SelectedMainModeType::ENDLESS)
        object().hide();
}

void SetFillAmountBasedOnCompletedMissions::onEnable()
{
    ui::Image& image = *object().get<ui::Image>();
    image.fillAmount = 0;

    const auto count = static_cast<float>(levelMissions().size());
    float mean = 0;
    // Missions at 2 of 4 and 3 of 3 give 0.25 + 0.5 = 0.75. An empty list skips the loop, so
    // nothing is divided by zero.
    for (const MissionToComplete& mission : levelMissions())
        mean += shareDone(mission) / count;
    tweenFill(image, mean, count).unscaled();  // it is shown over a paused ride
}

void PopoutWheelieButtonDuringWheelieMission::onStart()
{
    popoutAnimation = object().get<DesignerTween>();
    isWheelieMission = std::ranges::any_of(levelMissions(), [](const MissionToComplete& mission) {
        return mission.missionObjectiveType == MissionObjectiveType::WHEELIE;
    });
}

void PopoutWheelieButtonDuringWheelieMission::onUpdate()
{
    const auto ride = PellionGameManager::instance;
    // With no run manager, the ride counts as not complete.
    if (isWheelieMission && !isWheelieButtonPressed && !(ride && ride->isLevelComplete))
        popoutAnimation->play();
    else
        popoutAnimation->pause();
}

}  // namespace pellion
