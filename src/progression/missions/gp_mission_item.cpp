/*
 * Drives one mission row during the ride. `SetItem` binds the record and writes the texts; after
 * that, the base class's event handlers end in `UpdateProgress`, which refreshes the tally, pulses
 * it and announces completion once.
 */
#include "progression/missions/gp_mission_item.h"

#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/missions/mission_texts.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/mv_player_handler.h"

namespace pellion {

void GPMissionItem::SetItem(MissionPtr missionData)
{
    // Must come first: the texts below are made from the bound record.
    bind(std::move(missionData));
    missionText->text = missionHeadline(*currentMissionData);
    missionCompletedText = missionAchievement(*currentMissionData);
    UpdateProgress();
}

void GPMissionItem::UpdateProgress()
{
    // The tally freezes once complete, or a later event would overwrite the struck-out text. The
    // completing update itself still writes the final numbers.
    if (!isMissionComplete && missionType != MissionObjectiveType::FINISHLINE)
        missionProgressText->text = missionTally(*currentMissionData);
    pulseAtEachUnit();

    if (!isMissionComplete && currentMissionData->isComplete()) {
        // Set before the event is raised, so an update caused by a listener cannot announce the
        // mission again.
        isMissionComplete = true;
        OnMissionComplete.raise(missionCompletedText);
        showAsComplete();
    }
}

void GPMissionItem::pulseAtEachUnit()
{
    const float target = currentMissionData->missionProgressToComplete;
    // With a target of 3, progress 1 and 2 each pulse, and 3 does not, since its remainder is 0.
    // The zero test keeps `fmod` from giving NaN, which would pass the comparison and pulse on
    // every update.
    if (target == 0 || std::fmod(std::abs(currentMissionData->currentProgress), target) < oldProgress)
        return;
    missionProgressText->object().get<DesignerTween>()->restart();
    ++oldProgress;
}

void GPMissionItem::showAsComplete()
{
    object().get<Animator>()->setTrigger(GlobalStringsContainer::GpMissionAnimatorString);
    missionProgressText->text = "<s>" + missionProgressText->text;
    missionText->color.a = GlobalStringsContainer::GPMissionFadeAlpha;
    missionProgressText->color.a = GlobalStringsContainer::GPMissionFadeAlpha;
    object().get<ui::Image>()->color.a = GlobalStringsContainer::GPMissionFadeAlpha;
}

void GPMissionItem::UpdatePickup(const RoadPickup& pickup)
{
    if (pickup.type == PickupToCollect::BADGE)
        MissionItem::UpdatePickup(pickup);
}

void GPMissionItem::DisableObject()
{
    object().hide();
}

void GPMissionItem::GetPlayer(MV_PlayerHandler& spawnedPlayer)
{
    player_ = spawnedPlayer;
}

// The HUD goes when the ride ends, so a revive starts such a mission afresh. The list rows come and go with every
// pause, and must not do this.
void GPMissionItem::onDisable()
{
    // The record is null if the row goes before `SetItem`. A finished mission keeps its progress.
    if (currentMissionData && currentMissionData->needsToCompletedInOneRide && !currentMissionData->isComplete())
        currentMissionData->currentProgress = 0;
}

}  // namespace pellion
