/*
 * Passes sign-in, achievement, score and screen requests on to the service held by the singleton.
 * The two screen calls share showOrSignIn, while the outcome of reported progress and scores is
 * dropped.
 */
#include "services/game_services/game_services_manager.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "kits/game_services/game_services.h"

namespace pellion {
namespace {

GameServices& services()
{
    // The singleton must have its service set before any of the static calls below is made.
    return *GameServicesManager::Instance()->service;
}

void ignoreResult(bool /*succeeded*/) {}

void showOrSignIn(void (GameServices::*showScreen)())
{
    // Signing in does not open the screen afterwards, so the player has to ask for it again.
    if (services().isSignedIn())
        (services().*showScreen)();
    else
        GameServicesManager::SignInUser();
}

}  // namespace

void GameServicesManager::SignInUser()
{
    services().signIn([](bool succeeded) {
        isSignedIn = succeeded;
        // A failed sign-in leaves the PlayerName stored earlier as it was; the name is read only
        // after a success.
        if (!succeeded) {
            logInfo("Fail");
            return;
        }
        logInfo("{}", services().userName());
        preferences().setString("PlayerName", services().userName());
        logInfo("Success");
    });
}

void GameServicesManager::UnlockAchievement(const std::string& achievementId)
{
    services().reportProgress(achievementId, 100, ignoreResult);
}

void GameServicesManager::RevealAcievement(const std::string& achievementId)
{
    services().reportProgress(achievementId, 0, ignoreResult);
}

void GameServicesManager::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score)
{
    services().reportScore(score, leaderboardId, ignoreResult);
}

void GameServicesManager::ShowAchiementUI()
{
    showOrSignIn(&GameServices::showAchievements);
}

void GameServicesManager::ShowLeaderboardUI()
{
    showOrSignIn(&GameServices::showLeaderboards);
}

}  // namespace pellion
