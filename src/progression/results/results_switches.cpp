/*
 * Each switch tests one shared condition when it is enabled and hides its object if that holds;
 * neither shows it again.
 */
#include "progression/results/results_switches.h"

#include "core/global_game_manager.h"
#include "core/helpers/helper_functions.h"

namespace pellion {

void DisableObjectIfGameOver::onEnable()
{
    if (globalProgress().CanUpdateXpAfterLevelComplete)
        object().hide();
}

void DisableButtonIfMaximumLevelReached::onEnable()
{
    if (HelperFunctions::IsMaximumLevelReached())
        object().hide();
}

}  // namespace pellion
