#include "menus/garage/set_owned_bikes_text.h"

#include "core/global_game_manager.h"
#include "menus/garage/garage_manager.h"

#include <fmt/core.h>

namespace pellion {

void SetOwnedBikesText::onEnable()
{
    whileEnabled(GarageManager::OnBikeUnlocked, [this] { UpdateText(); });
    UpdateText();  // at each showing, since rewards unlock bikes while the garage is closed
}

void SetOwnedBikesText::UpdateText()
{
    const GarageDataAsset& garage = game().garageData;
    totalBikes = static_cast<int>(garage.bikes.size());
    unlockedBikes = garage.GetTotalUnlockedBikes();
    m_Text->text = fmt::format("YOU OWN \n{}/{} BIKES", unlockedBikes, totalBikes);
}

}  // namespace pellion
