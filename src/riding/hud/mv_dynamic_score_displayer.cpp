/*
 * Turns near-miss and overtake events into short pop-up words with a sound. onStart makes a ring
 * of hidden copies of one template text, and DisplayScore steps through that ring, so it needs
 * onStart to have filled it. The level's missions set two flags, which decide whether a specific
 * overtake is announced; a repeating check clears them as missions are completed.
 */
#include "riding/hud/mv_dynamic_score_displayer.h"

#include "core/global_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/number_text.h"
#include "engine/ui/text.h"

namespace pellion {

void MV_DynamicScoreDisplayer::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnNearMiss, [this](MV_PlayerHandler&, int points, Side side) {
        // With the default 75, a miss on the left lands at -75, one on the right at +75 and a
        // central one at 0.
        const float offset = side == Side::Left ? -sideOffset : sideOffset;
        DisplayScore(points, side == Side::Center ? 0 : offset, false);
    });
    whileEnabled(MV_PlayerHandler::OnSpecificOverTake, [this] {
        if (isOverTakeMission)
            DisplayScore(overtakePoints, 0, true);
    });
    whileEnabled(MV_PlayerHandler::OnGenericOverTake, [this] { DisplayScore(overtakePoints, 0, false); });
}

void MV_DynamicScoreDisplayer::onStart()
{
    collectMissions();
    scoreText = object().getInChildren<ui::Text>(Search::IncludeHidden);
    scoreText->object().hide();
    for (auto& popUp : scoreTexts) {
        const auto hidden = [](SceneObject& copy) { copy.hide(); };
        popUp = instantiate(scoreText->object().origin(), object(), hidden).get<ui::Text>();
    }
    // DisplayScore measures offsets from this fixed spot, not from where a pop-up last stood, so
    // repeated side offsets don't add up.
    defPos = scoreTexts.front()->object().localPosition();
}

void MV_DynamicScoreDisplayer::collectMissions()
{
    const LevelDetailsPtr level = game().levelDetails;
    for (const MissionToComplete& mission : level->totalMissions) {
        const MissionObjectiveType objective = mission.missionObjectiveType;
        if (objective == MissionObjectiveType::NEARMISS || objective == MissionObjectiveType::OVERTAKECARS) {
            // The pointer leads to the mission but shares ownership of the whole level, so the
            // mission can't vanish while it is listed.
            missionsToCompleteList.emplace_back(level, &mission);
            flagOf(mission) = true;
        }
    }
    if (!missionsToCompleteList.empty())
        callEvery("checkMissions", 3, 3, [this] { checkMissions(); });
}

void MV_DynamicScoreDisplayer::checkMissions()
{
    for (const auto& mission : missionsToCompleteList) {
        if (mission->currentProgress >= mission->missionProgressToComplete)
            flagOf(*mission) = false;
    }
    if (!isOverTakeMission && !isNearMissMission)
        cancelCalls("checkMissions");
}

bool& MV_DynamicScoreDisplayer::flagOf(const MissionToComplete& mission)
{
    // Whatever is not NEARMISS counts as an overtake, so pass in only the two types that
    // collectMissions lets through.
    return mission.missionObjectiveType == MissionObjectiveType::NEARMISS ? isNearMissMission : isOverTakeMission;
}

void MV_DynamicScoreDisplayer::DisplayScore(int score, float offset, bool specificOvertake)
{
    scoreTexts[index]->object().hide();
    // Slot 9 is followed by slot 0. As index starts at 0, the first pop-up shown is slot 1.
    index = (index + 1) % scoreTexts.size();

    ui::Text& popUp = *scoreTexts[index];
    popUp.text = wordsFor(score, specificOvertake);
    popUp.object().setLocalPosition(defPos + worldRight * offset);
    popUp.object().show();

    nearMissSound->ignoreListenerPause = true;
    nearMissSound->ignoreListenerVolume = true;
    nearMissSound->play();
}

std::string MV_DynamicScoreDisplayer::wordsFor(int score, bool specificOvertake) const
{
    // A score of 100 gives "Near Miss", 150 gives "Near Miss +150", and 50 gives "+50", or
    // "Overtake" for a specific overtake with its mission open.
    if (score == nearMissPoints)
        return "Near Miss";
    if (score > nearMissPoints)
        return "Near Miss +" + toText(score);
    return isOverTakeMission && specificOvertake ? "Overtake" : "+" + toText(score);
}

}  // namespace pellion
