/*
 * Looks up, claims and applies rewards, and lists the fields of their table. A claim only sets
 * isClaimed; the skin shows once UpdateMaterialBasedOnIndex runs, which wearClaimedSkins does for
 * the claimed rewards of every list. GetRewardByIndex checks its position, so the -1 of a failed
 * search by type ends as null.
 */
#include "core/stores/rewards_factory.h"

#include "core/stores/resource_fields.h"

#include <algorithm>

namespace pellion {

void PN_Reward::UpdateMaterialBasedOnIndex() const
{
    if (!matToChange) {
        return;
    }
    // One picture serves as base and as emission, the latter with newBikeSkinColor. The base goes
    // to the property that the reward itself names.
    if (rewardType == RewardType::BIKESKIN) {
        matToChange->setTexture(colorParamName, newTexture);
        matToChange->setTexture("_Emmissionmap", newTexture);
        matToChange->setColor("_Emission", newBikeSkinColor);
    } else if (rewardType == RewardType::RIDERSKIN) {
        matToChange->setTexture(property::mainTexture, newTexture);
        // Only a material that already has an emission map gets the new one; others stay without.
        if (matToChange->texture(property::emissionMap)) {
            matToChange->setTexture(property::emissionMap, newTexture);
        }
    }
}

// isClaimed is not among these fields, so the table has no say in it.
void PN_Reward::fields(Fields& field)
{
    field("rewardText", rewardText);
    field("rewardType", rewardType);
    field("stageToUnlock", stageToUnlock);
    field("gameModeToUnlock", gameModeToUnlock);
    field("bikeIndex", bikeIndex);
    field("spriteIndex", spriteIndex);
    field("engineUpgradeValue", engineUpgradeValue);
    resourceField(field, "matToChange", matToChange);
    field("colorParamName", colorParamName);
    resourceField(field, "newTexture", newTexture);
    field("newBikeSkinColor", newBikeSkinColor);
    field("applyPositionOffset", applyPositionOffset);
    field("positionOffset", positionOffset);
}

bool RewardsBasedOnEnvironment::isRewardClaimed(int rewardIndex) const
{
    return holds(rewardIndex) && rewardsList[rewardIndex].isClaimed;
}

PN_Reward* RewardsBasedOnEnvironment::GetRewardByIndex(int rewardIndex)
{
    return holds(rewardIndex) ? &rewardsList[rewardIndex] : nullptr;
}

int RewardsBasedOnEnvironment::GetRewardIndex(RewardType newType) const
{
    // For BIKE in a list of ENGINE, BIKE, BIKE this gives 1; the second BIKE cannot be reached by
    // type.
    const auto found = std::ranges::find(rewardsList, newType, &PN_Reward::rewardType);
    return found == rewardsList.end() ? -1 : static_cast<int>(found - rewardsList.begin());
}

ui::Sprite RewardsBasedOnEnvironment::GetRewardSprite(RewardType newType) const
{
    const int index = GetRewardIndex(newType);
    return index < 0 ? ui::Sprite() : rewardSprites.at(index);
}

void RewardsBasedOnEnvironment::ClaimReward(int rewardIndex)
{
    if (PN_Reward* reward = GetRewardByIndex(rewardIndex)) {
        reward->isClaimed = true;
    }
}

void RewardsBasedOnEnvironment::ClaimReward(RewardType newType)
{
    // The loop runs on after a match: every reward of the type is claimed, not just the one
    // GetReward finds.
    for (PN_Reward& reward : rewardsList) {
        if (reward.rewardType == newType) {
            reward.isClaimed = true;
        }
    }
}

void RewardsBasedOnEnvironment::setAllClaimed(bool claimed)
{
    for (PN_Reward& reward : rewardsList) {
        reward.isClaimed = claimed;
    }
}

bool RewardsBasedOnEnvironment::AreAllRewardsClaimed() const
{
    // True for an empty list as well.
    return std::ranges::all_of(rewardsList, &PN_Reward::isClaimed);
}

// The pointers lead into rewardsList and hold until it is resized or replaced. They keep the
// list's order, which decides the winner when two skins share a material.
std::vector<PN_Reward*> RewardsBasedOnEnvironment::GetAllClaimedRewards()
{
    std::vector<PN_Reward*> claimed;
    for (PN_Reward& reward : rewardsList) {
        if (reward.isClaimed) {
            claimed.push_back(&reward);
        }
    }
    return claimed;
}

void RewardsBasedOnEnvironment::fields(Fields& field)
{
    field("environment", environment);
    field("rewardsList", rewardsList);
    resourceField(field, "rewardSprites", rewardSprites);
    // This has to follow the reading of both lists, as the bound comes from rewardSprites: three
    // sprites allow 0 to 2.
    for (const PN_Reward& reward : rewardsList) {
        field.require(reward.spriteIndex >= 0 && reward.spriteIndex < std::ssize(rewardSprites), "rewardsList",
                      "holds a spriteIndex outside rewardSprites");
    }
}

void RewardsFactory::wearClaimedSkins()
{
    for (RewardsBasedOnEnvironment& list : rewards) {
        for (const PN_Reward* reward : list.GetAllClaimedRewards()) {
            reward->UpdateMaterialBasedOnIndex();
        }
    }
}

void RewardsFactory::fields(Fields& field)
{
    field("rewards", rewards);
    // The emptiness test must come first, because front() on an empty vector is undefined.
    field.require(!rewards.empty() && rewards.front().environment == CurrentStageype::BEACH, "rewards",
                  "must start with the BEACH list");
}

}  // namespace pellion
