/*
 * Shows a mission in a list, with its progress in two labels and an optional button to skip it for
 * coins. `SetItem` binds the record and fills the row, and `UpdateProgress` swaps the progress for
 * the completion mark once the target is met. A skip takes the same path, by raising the record's
 * progress to its target.
 */
#include "progression/missions/pause_mission_item.h"

#include "core/global_game_manager.h"
#include "core/helpers/helper_functions.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/storage/preferences.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "progression/missions/mission_texts.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

// Multiplied by the current level plus one: level 0 costs 300, level 4 costs 1500.
constexpr int skipPricePerLevel = 300;  // coins

void playMissionCompleteSound()
{
    if (const auto sound = SoundManager::Instance())
        sound->PlayMissionCompleteSFX();
}

}  // namespace

void PauseMissionItem::SetItem(MissionPtr missionData, bool DisableSkipButton)
{
    skipMission->object().setActive(!DisableSkipButton);
    bind(std::move(missionData));
    missionText->text = missionSentence(*currentMissionData);
    if (currentMissionData->needsToCompletedInOneRide)
        missionText->text += " IN ONE RIDE";
    UpdateProgress();
}

void PauseMissionItem::onStart()
{
    // The sound waits for the completion mark's tween to end; a mark without a tween stays silent.
    if (const auto tween = missionCompleteObject->child(0).get<DesignerTween>())
        tween->onComplete.add(*this, playMissionCompleteSound);
    TornelAdsHelperClass::LoadRewardedVideo();

    skipMission->onClick.add(*this, [this] { SkipMissionButtonClick(); });
    coinsRequiredToSkip = skipPricePerLevel * (globalProgress().currentLevel + 1);
    skipCoinsText->text = toText(coinsRequiredToSkip);
}

void PauseMissionItem::UpdateProgress()
{
    if (missionType != MissionObjectiveType::FINISHLINE) {
        const auto [current, total] = missionProgressTexts(*currentMissionData);
        missionCurrentProgressText->text = current;
        missionTotalProgressText->text = total;
    }

    // Runs once per row. A row made for a mission that is already done gets its mark straight from
    // `SetItem`.
    if (!isMissionComplete && currentMissionData->isComplete()) {
        isMissionComplete = true;
        skipMission->object().hide();
        missionProgressObject->hide();
        missionCompleteObject->show();
    }

    if (!IsProgressEventNull()) {
        HelperFunctions::LogInEditor("PRogressUPdated");
        OnProgressUpdate.raise(*currentMissionData);
    }
}

void PauseMissionItem::UpdateCombo(int comboCount)
{
    // Stricter than the base: with a target of 5, a combo of 4 only refreshes the row, and exactly
    // 5 is recorded.
    if (static_cast<float>(comboCount) == currentMissionData->missionProgressToComplete)
        MissionItem::UpdateCombo(comboCount);
    else
        UpdateProgress();
}

void PauseMissionItem::SkipMissionButtonClick()
{
    if (currentMissionData->isComplete() || profile().getCurrentCoins() < coinsRequiredToSkip) {
        MainMenuManagerDunle::instance->mainMenuUI.shopPanel->show();
        return;
    }
    profile().addToCoins(-coinsRequiredToSkip);
    // The record is shared, so the mission's other rows find it complete at their next update.
    currentMissionData->currentProgress = currentMissionData->missionProgressToComplete;
    game().isLevelCompleted = true;
    preferences().setInt("Completed", 1);
    // Has to follow the change of progress, since this call notices the completion and hides the
    // skip button.
    UpdateProgress();
}

}  // namespace pellion
