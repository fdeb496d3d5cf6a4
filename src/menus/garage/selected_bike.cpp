/*
 * Switches between the 3D bikes by index, taking it from the player's progress or, for a daily
 * reward, straight from the event.
 */
#include "menus/garage/selected_bike.h"

#include "core/global_game_manager.h"

namespace pellion {
namespace {

int selectedBikeIndex()
{
    return globalProgress().selectedBikeIndex;
}

}  // namespace

void showOnlyBike(const std::vector<Ref<SceneObject>>& bikes, int index)
{
    // Hiding all of them first leaves the chosen bike shown, whichever was shown before; an index
    // outside the list makes `at` throw.
    for (const auto& bike : bikes)
        bike->hide();
    bikes.at(index)->show();
}

void EnableSelectedBike::onStart()
{
    totalBikes = static_cast<int>(bikes.size());
    EnableCurrentBike();
}

void EnableSelectedBike::onEnable()
{
    whileEnabled(GlobalGameManager::OnDailyRewardBikeUnlocked, [this](int index) { EnableCurrentBike(index); });
}

void EnableSelectedBike::EnableCurrentBike()
{
    EnableCurrentBike(selectedBikeIndex());
}

void EnableBikeBasedOnSelectedBikeIndex::onEnable()
{
    bikesList.at(selectedBikeIndex())->show();
}

}  // namespace pellion
