#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// All that the game needs of a service for signing in, achievements and leaderboards.
class GameServices : public Behaviour {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual bool isSignedIn() const = 0;
    virtual std::string userName() const = 0;
    virtual void signIn(Done done) = 0;

    /// 0 reveals an achievement and 100 unlocks it.
    virtual void reportProgress(const std::string& achievementId, float percent, Done done) = 0;
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) = 0;

    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;
};

}  // namespace pellion
