/*
 * Turns a reward into its effect by type. Skins change materials, bikes and engines go through the
 * game manager, and environments and game modes are opened by setting a stored preference to 1.
 */
#include "progression/rewards/reward_effects.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/storage/preferences.h"

namespace pellion {
namespace {

const char* preferenceOf(CurrentStageype stage)
{
    switch (stage) {
    case CurrentStageype::CITY: return GlobalStringsContainer::CITYMODEPREF;
    case CurrentStageype::DESERT: return GlobalStringsContainer::DESERTMODEPREF;
    case CurrentStageype::SNOW: return GlobalStringsContainer::SNOWMODEPREF;
    // A stage without a preference of its own gives null, which unlock takes as nothing to do.
    // Modes work the same way.
    default: return nullptr;
    }
}

const char* preferenceOf(SelectedMainModeType mode)
{
    switch (mode) {
    case SelectedMainModeType::ENDLESS: return GlobalStringsContainer::ENDLESSMODEUNLOCKED;
    case SelectedMainModeType::TIMETRIAL: return GlobalStringsContainer::TIMETRIALMODEUNLOCKED;
    default: return nullptr;
    }
}

void unlock(const char* preference)
{
    if (!preference)
        return;
    // Writing 1 again changes nothing, which lets a reward be applied repeatedly.
    preferences().setInt(preference, 1);
    preferences().save();
}

}  // namespace

void applyReward(const PN_Reward& reward)
{
    switch (reward.rewardType) {
    case RewardType::BIKESKIN:
        reward.UpdateMaterialBasedOnIndex();
        // The skin is applied even to a locked bike, but the selection moves only to an unlocked
        // one. Otherwise the player would be put on a bike not yet owned.
        if (game().garageData.bikes.at(reward.bikeIndex).unlocked)
            globalProgress().selectedBikeIndex = reward.bikeIndex;
        break;
    case RewardType::RIDERSKIN: reward.UpdateMaterialBasedOnIndex(); break;
    case RewardType::BIKE: game().UnlockBikeByIndex(reward.bikeIndex); break;
    case RewardType::ENGINE: game().UpgradeBikeEngine(reward.bikeIndex, reward.engineUpgradeValue); break;
    case RewardType::ENVIRONMENT: unlock(preferenceOf(reward.stageToUnlock)); break;
    case RewardType::GAMEMODE: unlock(preferenceOf(reward.gameModeToUnlock)); break;
    default: break;
    }
}

}  // namespace pellion
