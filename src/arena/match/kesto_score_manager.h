#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// What a match pays, in coins or in XP, line by line.
struct EndGameScore {
    int positionScore;
    int flagCaptured;
    int killsScore;
    int goalScored;
    int totalScore;

    explicit EndGameScore(int each)
        : positionScore(each), flagCaptured(each), killsScore(each), goalScored(each), totalScore(each)
    {
    }

    void calculateTotalScore() { totalScore = goalScored + positionScore + killsScore + flagCaptured; }
};

/// Turns the match's counters into its two breakdowns.
class KestoScoreManager final : public Behaviour {
public:
    static inline Ref<KestoScoreManager> instance;

    // Coins for each of the player's catches, each AI rider's death and each of the player's goals.
    int flagMultiplier = 10;
    int killsMultiplier = 20;
    int goalMultiplier = 30;
    // XP for the same.
    int flagXpMultiplier = 10;
    int killsXpMultiplier = 20;
    int goalXpMultiplier = 30;

    EndGameScore endGameScore{0};
    EndGameScore endGameXP{0};

    void calculateScores();

private:
    void onCreate() override { instance = this; }
};

}  // namespace pellion
