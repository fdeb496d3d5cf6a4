#pragma once

#include "kits/game_services/game_services.h"

namespace pellion {

class Fields;

/// Game services for one local player, kept in "game_services.json" in the persistent folder.
/// Progress and scores only ever rise.
class LocalGameServices final : public GameServices {
public:
    struct Entry {
        std::string id;
        std::string title;
    };

    /// A line of one of the two screens.
    struct Row {
        std::string title;
        std::string standing;
        bool achieved = false;
    };

    std::string playerName = "Rider";
    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;
    std::function<void(const std::string& heading, const std::vector<Row>& rows)> showScreen;

    bool isSignedIn() const override { return signedIn_; }
    std::string userName() const override { return playerName; }
    void signIn(Done done) override;
    void reportProgress(const std::string& achievementId, float percent, Done done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void showAchievements() override;
    void showLeaderboards() override;

private:
    struct Best {
        std::string id;
        std::int64_t value = 0;

        void fields(Fields& field);
    };

    void fields(Fields& field);
    const Best* bestOf(const std::string& id) const;
    bool record(const std::vector<Entry>& known, const std::string& id, std::int64_t value);

    std::vector<Best> bests_;
    bool signedIn_ = false;
};

}  // namespace pellion
