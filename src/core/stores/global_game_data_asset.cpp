/*
 * Stores and resets the player's highway progress, and answers questions about unlocked levels and
 * XP. One field list serves loading and saving, while the shipped table and dumps add the unsaved
 * fields to it. Loading works on a copy of the live object, checks it against the garage and the
 * level lists, and replaces the live object only if everything passed. The claims of the first
 * reward list are stored as bare flags and put back onto the rewards by position.
 */
#include "core/stores/global_game_data_asset.h"

#include "core/global_game_manager.h"
#include "core/stores/store_file.h"

#include <algorithm>
#include <limits>

namespace pellion {
namespace {

constexpr int unbounded = std::numeric_limits<int>::max();

int bikesInGarage()
{
    return static_cast<int>(game().garageData.bikes.size());
}

// Also true when there are no environments at all.
bool everyEnvironmentHas(int levelCount)
{
    return std::ranges::all_of(game().levelData.levelsBasedOnEnvironmentList,
                               [&](const auto& entry) { return std::ssize(entry.levels) >= levelCount; });
}

}  // namespace

void Scores::fields(Fields& field)
{
    field("careerModehighScore", careerModehighScore, 0, unbounded);
    field("timeTrialHighScore", timeTrialHighScore, 0, unbounded);
    field("endlessModeHighScore", endlessModeHighScore, 0, unbounded);
    field("oneWayHighScore", oneWayHighScore, 0, unbounded);
    field("twoWayHighScore", twoWayHighScore, 0, unbounded);
}

// The order matters when reading: `totalLevels` has to be known before the unlocked counts are
// bounded by it. `garageSize` is passed in so that the caller decides how strictly bike positions
// are checked.
void GlobalGameDataAsset::savedFields(Fields& field, int garageSize)
{
    field("showUnlockedBike", showUnlockedBike);
    field("unlockedBikeIndex", unlockedBikeIndex, 0, garageSize - 1);
    field("selectedGameMode", selectedGameMode);
    field("selectedEnvironment", selectedEnvironment, CurrentStageype::SNOW);
    field("selectedMode", selectedMode, 0, 1);
    field("xPLevelData", xPLevelData);
    // The file gives its own `totalLevels` only after this, so reading checks the level below.
    field("currentLevel", currentLevel, 0, field.isReading() ? unbounded : totalLevels - 1);
    field("currentXPLevel", currentXPLevel, 1, unbounded);
    field("totalLevels", totalLevels, 1, unbounded);
    // Checked once both values are known: with 12 levels, 11 is the last position accepted.
    field.require(currentLevel < totalLevels, "currentLevel", "is past the last level");
    field("cityModeUnlockedLevels", cityModeUnlockedLevels, 1, totalLevels);
    field("highwayModeUnlockedLevels", highwayModeUnlockedLevels, 1, totalLevels);
    field("desertModeUnlockedLevels", desertModeUnlockedLevels, 1, totalLevels);
    field("snowModeUnlockedLevels", snowModeUnlockedLevels, 1, totalLevels);
    field("selectedBikeIndex", selectedBikeIndex, 0, garageSize - 1);
    field("selectedOpponentBikeIndex", selectedOpponentBikeIndex, 0, DragRaceData::ladderSize - 1);
    rewardClaimsField(field);
    field("scores", scores);
    field("controllerSettings", controllerSettings);
    field("dragRaceData", dragRaceData);
}

// The flags are gathered from the rewards, passed through the field, then written back. When
// saving, the last step changes nothing; when reading, it applies the stored claims.
void GlobalGameDataAsset::rewardClaimsField(Fields& field)
{
    // Stands in when there is no reward list, so that the field is still handled and simply holds
    // no claims.
    std::vector<PN_Reward> noRewards;
    auto& rewards = rewardsFactory.rewards.empty() ? noRewards : rewardsFactory.rewards.front().rewardsList;
    std::vector<bool> claims;
    for (const PN_Reward& reward : rewards) {
        claims.push_back(reward.isClaimed);
    }
    field("rewardClaims", claims);
    // The stored list may differ in length from the rewards: surplus flags are ignored, and
    // rewards beyond its end keep the claim they had.
    for (std::size_t i = 0; i < std::min(claims.size(), rewards.size()); ++i) {
        rewards[i].isClaimed = claims[i];
    }
}

void GlobalGameDataAsset::fields(Fields& field)
{
    // The garage is not consulted here, so bike positions get practically no upper limit.
    savedFields(field, unbounded);
    field("shadowsToUse", shadowsToUse);
    field("isRaining", isRaining);
    field("driveOnLeft", driveOnLeft);
    field("graphicsQuality", graphicsQuality);
    field("ParticleColors", ParticleColors);
    field("CanUpdateXpAfterLevelComplete", CanUpdateXpAfterLevelComplete);
    field("distanceTravelled", distanceTravelled);
    field("scoreCollected", scoreCollected);
    field("coinsCollected", coinsCollected);
    field("highestDistance", highestDistance);
    field("isHighestDistance", isHighestDistance);
    field("loadLadderModeByDefault", loadLadderModeByDefault);
}

void GlobalGameDataAsset::LoadData()
{
    GlobalGameDataAsset stored;
    const bool loaded = loadStoreFile(fileName, [&](Fields& field) {
        // Starting from the live object preserves what the file does not hold, such as the
        // graphics choices and the rewards themselves; the move below would otherwise replace them
        // with defaults.
        stored = *this;
        stored.savedFields(field, bikesInGarage());
        field.require(everyEnvironmentHas(stored.totalLevels), "totalLevels", "is more than there are");
    });
    if (loaded) {
        *this = std::move(stored);
        // Comes after the move because it has to work from the claims just loaded.
        rewardsFactory.wearClaimedSkins();
    }
}

void GlobalGameDataAsset::SaveData()
{
    saveStoreFile(fileName, [this](Fields& field) { savedFields(field, bikesInGarage()); });
}

// `totalLevels`, the graphics choices and the highest distance are left alone. Resetting the
// controller settings reaches beyond this object, into the vehicle's shared input settings.
void GlobalGameDataAsset::ClearData()
{
    showUnlockedBike = false;
    CanUpdateXpAfterLevelComplete = false;
    selectedGameMode = SelectedMainModeType::CAREER;
    selectedEnvironment = CurrentStageype::BEACH;
    unlockedBikeIndex = 0;
    selectedMode = 0;
    currentLevel = 0;
    selectedBikeIndex = 0;
    selectedOpponentBikeIndex = 0;
    coinsCollected = 0;
    distanceTravelled = 0;
    scoreCollected = 0;
    currentXPLevel = 1;
    cityModeUnlockedLevels = 1;
    highwayModeUnlockedLevels = 1;
    desertModeUnlockedLevels = 1;
    snowModeUnlockedLevels = 1;
    xPLevelData.currentXPLevel = 1;
    xPLevelData.CurrentXPValue = 0;
    std::ranges::for_each(rewardsFactory.rewards, &RewardsBasedOnEnvironment::UnClaimAllRewards);
    scores.ResetScores();
    controllerSettings.ResetToDefaults();
    dragRaceData.ClearData();
}

// After clearing, four levels are unlocked, one in each environment, so XP levels 1 and 2 pass the
// test and 3 does not until another level opens. The reward list is looked at only if that test
// passes, and it must then exist, as `at` throws on an empty list.
bool GlobalGameDataAsset::CanUpgradeXP() const
{
    const int unlockedLevels =
        cityModeUnlockedLevels + highwayModeUnlockedLevels + desertModeUnlockedLevels + snowModeUnlockedLevels;
    return currentXPLevel < unlockedLevels - 1 && !rewardsFactory.rewards.at(0).AreAllRewardsClaimed();
}

// Returns a pointer into this object, so that a caller can raise the count as well as read it.
// BEACH uses the highway count. Check for null before use.
int* GlobalGameDataAsset::unlockedLevelsOf(CurrentStageype stage)
{
    switch (stage) {
    case CurrentStageype::BEACH: return &highwayModeUnlockedLevels;
    case CurrentStageype::CITY: return &cityModeUnlockedLevels;
    case CurrentStageype::DESERT: return &desertModeUnlockedLevels;
    case CurrentStageype::SNOW: return &snowModeUnlockedLevels;
    default: return nullptr;
    }
}

void GlobalGameDataAsset::SetOpponentDetails(const RiderDetails& newDetials, ModeType sMode, CurrentStageype sStage)
{
    dragRaceData.opponentDetails = newDetials;
    dragRaceData.dragRaceMode = sMode;
    dragRaceData.dragRaceStage = sStage;
}

}  // namespace pellion
