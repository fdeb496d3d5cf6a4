/*
 * Works out the match's coins and XP with one shared formula, from the counters that the match
 * manager keeps.
 */
#include "arena/match/kesto_score_manager.h"

#include "arena/match/kesto_game_manager.h"

namespace pellion {

void KestoScoreManager::calculateScores()
{
    const KestoGameManager& match = *KestoGameManager::instance;
    // With the default coin rates, a result of 100, 2 catches, 1 kill and 3 goals give 100 + 20 +
    // 20 + 90 = 230.
    const auto breakdown = [&match](int forResult, int perCatch, int perKill, int perGoal) {
        EndGameScore score(0);
        score.positionScore = forResult;
        score.flagCaptured = match.flagCaptured * perCatch;
        score.killsScore = match.enemiesKilled * perKill;
        score.goalScored = match.playerScore * perGoal;
        score.calculateTotalScore();
        return score;
    };
    endGameScore = breakdown(match.positionScore, flagMultiplier, killsMultiplier, goalMultiplier);
    endGameXP = breakdown(match.XpScore, flagXpMultiplier, killsXpMultiplier, goalXpMultiplier);
}

}  // namespace pellion
