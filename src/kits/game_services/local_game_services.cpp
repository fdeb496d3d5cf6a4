/*
 * Keeps one best value for each id in memory and writes the whole list to the file when a value is
 * added or rises. Signing in loads that list and has to come first, since record() refuses
 * everything until then. Achievements and leaderboards share both the list and record(), so an id
 * used by both would share one value. Each Done is called before its method returns.
 */
#include "kits/game_services/local_game_services.h"

#include "engine/storage/json.h"
#include "engine/storage/persistent_folder.h"

#include <charconv>

namespace pellion {
namespace {

constexpr char fileName[] = "game_services.json";

}  // namespace

void LocalGameServices::Best::fields(Fields& field)
{
    field("id", id);
    // As text, since a score has 64 bits.
    std::string digits = std::to_string(value);
    // Writing stores these digits; reading puts the stored text in their place, to be parsed back
    // into the value below.
    field("best", digits);
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    field.require(parsed.ec == std::errc(), "best", "must be a whole number");
}

void LocalGameServices::fields(Fields& field)
{
    field("bests", bests_);
}

void LocalGameServices::signIn(Done done)
{
    // A second copy of the game could not keep what it earns.
    signedIn_ = !PersistentFolder::current().isHeldByAnotherCopy();
    const auto read = [this](std::string_view text) { readJson(text, [this](Fields& field) { fields(field); }); };
    // This also drops what an earlier sign-in had loaded.
    if (!signedIn_ || !PersistentFolder::current().load(fileName, read))
        bests_.clear();
    done(signedIn_);
}

void LocalGameServices::reportProgress(const std::string& achievementId, float percent, Done done)
{
    // The cast drops the fraction, so 99.9 is kept as 99 and only a full 100 unlocks.
    done(record(achievements, achievementId, static_cast<std::int64_t>(clamp(percent, 0.0f, 100.0f))));
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& leaderboardId, Done done)
{
    done(record(leaderboards, leaderboardId, score));
}

void LocalGameServices::showAchievements()
{
    std::vector<Row> rows;
    for (const Entry& entry : achievements) {
        const Best* best = bestOf(entry.id);
        const bool unlocked = best && best->value == 100;
        // A best of 0 is a revealed achievement and shows "0%"; without a best it is still locked.
        const std::string progress = best ? std::to_string(best->value) + "%" : "LOCKED";
        rows.push_back({entry.title, unlocked ? "UNLOCKED" : progress, unlocked});
    }
    showScreen("ACHIEVEMENTS", rows);
}

void LocalGameServices::showLeaderboards()
{
    std::vector<Row> rows;
    for (const Entry& entry : leaderboards) {
        const Best* best = bestOf(entry.id);
        rows.push_back({entry.title, best ? std::to_string(best->value) : "-", best != nullptr});
    }
    showScreen("LEADERBOARDS", rows);
}

// The pointer leads into bests_, so it must not be used after that list changes.
const LocalGameServices::Best* LocalGameServices::bestOf(const std::string& id) const
{
    const auto found = std::ranges::find(bests_, id, &Best::id);
    return found == bests_.end() ? nullptr : &*found;
}

bool LocalGameServices::record(const std::vector<Entry>& known, const std::string& id, std::int64_t value)
{
    if (!signedIn_ || std::ranges::find(known, id, &Entry::id) == known.end())
        return false;
    // A value that is no better counts as a success without a write: 40 after 60 leaves 60.
    if (const Best* best = bestOf(id); best && best->value >= value)
        return true;

    std::erase_if(bests_, [&](const Best& best) { return best.id == id; });
    bests_.push_back({id, value});
    return PersistentFolder::current().write(fileName, writeJson([this](Fields& field) { fields(field); }));
}

}  // namespace pellion
