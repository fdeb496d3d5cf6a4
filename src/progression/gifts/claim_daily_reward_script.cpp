/*
 * While enabled, listens to the `DailyRewards` on its own object and turns each claimed day into a
 * grant. The reward's amount first joins a stored running total, then its unit decides between
 * coins and a bike.
 */
#include "progression/gifts/claim_daily_reward_script.h"

#include "core/global_game_manager.h"
#include "engine/storage/preferences.h"
#include "kits/daily_rewards/daily_rewards.h"

namespace pellion {
namespace {

constexpr char claimedTotalKey[] = "MY_REWARD_KEY";

void grantBike(int index)
{
    GlobalGameManager& manager = game();
    const BikeModel& bike = manager.garageData.bikes.at(index);
    // A bike that is already unlocked ends the grant here, with no save and no event.
    if (bike.unlocked)
        return;
    manager.UnlockDailyRewardBikeByIndex(bike.bikeID);
    manager.SaveData();  // the day is already spent, so the bike must not wait for an orderly exit
    GlobalGameManager::OnDailyRewardBikeUnlocked.raise(bike.bikeID);
}

}  // namespace

void ClaimDailyRewardScript::onEnable()
{
    whileEnabled(object().get<DailyRewards>()->onClaimed, [this](int day) { OnClaimPrizeDailyRewards(day); });
}

void ClaimDailyRewardScript::OnClaimPrizeDailyRewards(int day)
{
    const DailyReward& reward = object().get<DailyRewards>()->rewardOf(day);
    preferences().setInt(claimedTotalKey, preferences().getInt(claimedTotalKey) + reward.amount);
    preferences().save();

    // A unit that is neither of the two grants nothing; day 7 gives the bike at place 3.
    if (reward.unit == coinsUnit)
        profile().addToCoins(reward.amount);
    else if (reward.unit == bikeUnit)
        grantBike(bikeOfDay(day));
}

}  // namespace pellion
