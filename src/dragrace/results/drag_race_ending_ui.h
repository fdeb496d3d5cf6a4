#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"

namespace pellion {

class CarControllerAI;
class CarControllerPlayer;
class DRScoreDisplay;
class StatsUI;

/// Decides who has won, measures both runs, and brings on the two result panels and the reward.
class DragRaceEndingUI final : public Behaviour {
public:
    /// Speeds are km/h, and times are seconds on the race clock.
    struct RaceEndStats {
        bool timeToSixtyUpdated = false;
        bool timeToHundredUpdated = false;
        float finishSpeed = 0;
        float timeToSixty = 0;
        float timeToHundred = 0;
        float totalTimeToFinish = 0;
        std::string playerName = "Player";
        std::string bikeName = "PlayerBike";

        // Of each of these two, the first call holds.
        void UpdateTimeToSixty(float time);
        void UpdateTimeToHundred(float time);

        void UpdateFinishSpeed(float speed) { finishSpeed = speed; }
        void SetTotalTimeToFinish(float time) { totalTimeToFinish = time; }
        void SetPlayerName(std::string name) { playerName = std::move(name); }
        void SetBikeName(std::string name) { bikeName = std::move(name); }

        float GetFinishSpeed() const { return finishSpeed; }
        float GetTimeToSixty() const { return timeToSixty; }
        float GetTimeToHundred() const { return timeToHundred; }
        float GetTotalTimeToFinish() const { return totalTimeToFinish; }
        const std::string& GetPlayerName() const { return playerName; }
        const std::string& GetBikeName() const { return bikeName; }
    };

    static inline Ref<DragRaceEndingUI> instance;

    // Seconds, one after the other from the player's finish.
    float playerStatsWaitTime = 6;
    float opponentStatsWaitTime = 3;
    float timeBeforeOppoentUIAnimation = 3;
    float waitBeforeScoreDisplay = 3;

    Ref<StatsUI> playerUI;
    Ref<StatsUI> opponentUI;  // beside a `DesignerTween`
    Ref<DRScoreDisplay> scoreDisplay;
    ui::Sprite winSprite;
    ui::Sprite loseSprite;

    Ref<CarControllerPlayer> m_playerController;
    Ref<CarControllerAI> m_opponentController;
    RaceEndStats playerStats;
    RaceEndStats opponentStats;
    float timer = 0;
    bool playerWon = false;
    bool opponentWon = false;
    bool opponentFinished = false;  // its result has been taken
    bool scoreDisplayed = false;

    const RaceEndStats& GetPlayerStats() const { return playerStats; }
    bool GetPlayerWonStatus() const { return playerWon; }
    bool HasOpponentWon() const { return opponentWon; }

    void GetPlayer(CarControllerPlayer& player);
    void GetOpponent(CarControllerAI& opponent);
    // Each takes its racer's result once; a later contact with the flag changes nothing.
    void UpdatePlayerFinishEvents();
    void UpdateOpponentFinishEvents();

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    Routine PlayerFinishedRoutine();
    void timeSprints(RaceEndStats& stats, float speed) const;
};

}  // namespace pellion
