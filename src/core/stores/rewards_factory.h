#pragma once

#include "core/enumerations.h"
#include "engine/base/color.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

#include <memory>

namespace pellion {

class Fields;
class Material;
class Texture;

/// What one rise of the menu XP level grants.
struct PN_Reward {
    std::string rewardText = "ABC UNLOCKED!";
    bool isClaimed = false;
    RewardType rewardType = RewardType::NONE;
    CurrentStageype stageToUnlock = CurrentStageype::NONE;
    SelectedMainModeType gameModeToUnlock = SelectedMainModeType::NONE;
    int bikeIndex = 0;            // of a BIKE, BIKESKIN or ENGINE reward
    int spriteIndex = 0;          // into its list's `rewardSprites`
    int engineUpgradeValue = 20;  // km/h
    std::shared_ptr<Material> matToChange;
    std::string colorParamName = "_Color";  // the property that takes a bike skin's texture
    std::shared_ptr<Texture> newTexture;
    Color newBikeSkinColor;
    bool applyPositionOffset = false;  // to the object that the popup displays
    Vec3 positionOffset{0};

    /// Puts a bike or rider skin on `matToChange`; nothing for other rewards.
    void UpdateMaterialBasedOnIndex() const;

    void fields(Fields& field);
};

/// A list of rewards: menu XP level L grants the one at L - 2. What is not found is null, empty or -1.
struct RewardsBasedOnEnvironment {
    CurrentStageype environment = CurrentStageype::BEACH;
    std::vector<PN_Reward> rewardsList;
    std::vector<ui::Sprite> rewardSprites;

    bool isRewardClaimed(int rewardIndex) const;
    PN_Reward* GetRewardByIndex(int rewardIndex);
    PN_Reward* GetReward(RewardType newType) { return GetRewardByIndex(GetRewardIndex(newType)); }
    int GetRewardIndex(RewardType newType) const;
    ui::Sprite GetRewardSprite(const PN_Reward& reward) const { return rewardSprites.at(reward.spriteIndex); }

    /// The sprite at the position of the first reward of that type.
    ui::Sprite GetRewardSprite(RewardType newType) const;

    void ClaimReward(int rewardIndex);
    void ClaimReward(RewardType newType);
    void ClaimAllRewards() { setAllClaimed(true); }
    void UnClaimAllRewards() { setAllClaimed(false); }
    bool AreAllRewardsClaimed() const;
    std::vector<PN_Reward*> GetAllClaimedRewards();

    void fields(Fields& field);

private:
    bool holds(int rewardIndex) const { return rewardIndex >= 0 && rewardIndex < std::ssize(rewardsList); }
    void setAllClaimed(bool claimed);
};

struct RewardsFactory {
    std::vector<RewardsBasedOnEnvironment> rewards;  // the BEACH list stands first
    Template rider;                                  // on display for a rider skin
    std::vector<Template> bikes;                     // on display, by `bikeIndex`

    /// Materials are not saved, so a loaded game puts its skins on again. Of two for one material the later wins.
    void wearClaimedSkins();

    /// The fields of the shipped table.
    void fields(Fields& field);
};

}  // namespace pellion
