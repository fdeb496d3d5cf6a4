#pragma once

#include "core/singleton.h"

namespace pellion {

class GameServices;

/// Signs the player in, reports achievements and scores, and opens the service's two screens.
/// The ids are in `configuration().gameServices`.
class GameServicesManager final : public Singleton<GameServicesManager> {
public:
    static inline bool isSignedIn = false;

    Ref<GameServices> service;

    static void SignInUser();
    static void UnlockAchievement(const std::string& achievementId);
    static void RevealAcievement(const std::string& achievementId);
    static void IncrementAchievement(const std::string& /*achievementId*/, int /*stepsToIncrement*/) {}
    static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);

    // While the player is signed out, these sign in instead.
    static void ShowAchiementUI();
    static void ShowLeaderboardUI();
};

/// The game services, for a scene to bind to its buttons.
class AchievmentsInvoker final : public Behaviour {
public:
    void ShowLeaderBoard() { GameServicesManager::ShowLeaderboardUI(); }
    void ShowAchievements() { GameServicesManager::ShowAchiementUI(); }

    // No button awards anything.
    void AddScore(int /*score*/) {}
    void RevealAchievement1() {}
    void UnlockAchievement2() {}
    void RevealAchievement3() {}
    void UnlockAchievement4() {}
    void UnlockAchievement5() {}
};

}  // namespace pellion
