/*
 * Starts the selected level for the results and reward screens, and picks by the parity of the
 * menu XP level whether an advert goes with it.
 */
#include "progression/results/next_ride.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "menus/highway/main_menu_manager_dunle.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

bool isMenuXpLevelOdd()
{
    return game().GetCurrentXPLevel() % 2 == 1;
}

void rideCurrentLevel()
{
    // Read from currentLevel at this moment, so callers must set that first.
    game().levelDetails = game().levelData.GetLevelDetailsByID(globalProgress().currentLevel);
    MainMenuManagerDunle::instance->mainMenuUI.emptyPanel->show();
    scenes().load(GlobalStringsContainer::LOADINGSCENENAME);
    if (isMenuXpLevelOdd())
        TornelAdsHelperClass::ShowCpAd();
}

}  // namespace pellion
