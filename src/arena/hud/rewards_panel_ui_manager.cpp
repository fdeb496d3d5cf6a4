/*
 * Fills the level-end panel from the profile's XP level and the score manager's two sets of
 * figures. The level and its bar move on their own, while the figures form a chain in which each
 * one starts the next when its tween completes. A level-up ends by handing over to the HUD's XP
 * popup.
 */
#include "arena/hud/rewards_panel_ui_manager.h"

#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/match/kesto_score_manager.h"
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

std::string currentLevel()
{
    return toText(profile().getCurrentXPLevel());
}

float levelProgress()
{
    GameStateController& state = profile();
    // Both are cast before the division to keep the fraction: 30 of 120 gives 0.25, where whole
    // numbers would give 0.
    return static_cast<float>(state.currentXplevelProgress()) / static_cast<float>(state.getXPLevelMax());
}

}  // namespace

void RewardsPanelUIManager::UpodateUI(int perviousLevel, int newLevel)
{
    // Only a rise counts as a level-up; an equal or lower new level just moves the bar to the
    // present progress.
    if (perviousLevel < newLevel) {
        showLevelUp(perviousLevel, newLevel);
    } else {
        xpLevelText->text = currentLevel();
        for (const int bar : {0, 1})
            tweenFill(*XpLoading.at(bar), levelProgress(), 1);
    }
    countUp(0);
}

void RewardsPanelUIManager::OnvcEnable()
{
    xpLevelText->text = currentLevel();
    for (const int bar : {0, 1})
        XpLoading.at(bar)->fillAmount = levelProgress();
    countUp(0);
}

void RewardsPanelUIManager::showLevelUp(int from, int to)
{
    xpLevelText->text = toText(from);
    tweenText(*xpLevelText, toText(to), 2, Untyped::Numerals).delay(0.2f);
    tweenFill(*XpLoading.at(0), 1, 2).from(0);
    // Both bars fill in the same 2 seconds, but only this one carries the callback, so the popup
    // is asked for once.
    tweenFill(*XpLoading.at(1), 1, 2).from(0).onComplete(*this, [] {
        KestoGamePlayUIManager::instance->SetUpdateTheLevel();
    });
}

// Shows one figure and passes the next index on from the tween's end. The whole chain takes about
// 4.6 seconds: six tweens of 0.5 and 1.6 of delays.
void RewardsPanelUIManager::countUp(std::size_t figure)
{
    struct Figure {
        Ref<ui::Text> label;
        int value;
        float delay;  // seconds
    };
    const EndGameScore& coins = KestoScoreManager::instance->endGameScore;
    const EndGameScore& xp = KestoScoreManager::instance->endGameXP;
    // The order here is the order of showing. The table is built again on each call, so a value is
    // read when its turn comes.
    const Figure figures[] = {
        {TotalXp, xp.totalScore, 0.5f},
        {FlagText, xp.flagCaptured, 0.2f},
        {enemiesKilledText, coins.killsScore, 0.2f},
        {GoalText, coins.goalScored, 0.2f},
        {positionText, coins.positionScore, 0.5f},
        {totalScore, coins.totalScore, 0},
    };
    // Index 6, one past the last figure, ends the chain.
    if (figure >= std::size(figures))
        return;

    const Figure& next = figures[figure];
    tweenText(*next.label, toText(next.value), 0.5f, Untyped::Numerals)
        .delay(next.delay)
        .onComplete(*this, [this, figure] { countUp(figure + 1); });
}

}  // namespace pellion
