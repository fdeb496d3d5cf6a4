/*
 * Loads a rewarded video at the start, and on a click shows it and adds the coins straight away,
 * without waiting for `rewardedCompleteEvent`.
 */
#include "services/advertising/watch_video_to_get_coins.h"

#include "core/global_game_manager.h"
#include "engine/ui/controls/button.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void WatchVideoToGetCoins::onStart()
{
    if (TornelAdsHelperClass::Instance())
        TornelAdsHelperClass::LoadRewardedVideo();
    object().get<ui::Button>()->onClick.add(*this, [this] { AddToCoins(); });
}

void WatchVideoToGetCoins::AddToCoins()
{
    // Without a loaded video the click pays nothing, but this check has asked for one, so a later
    // click can succeed.
    if (!CustomAdsManager::isRewardedVideoLoaded())
        return;
    TornelAdsHelperClass::ShowRewardedVideo();
    // The menu's coin display follows the controller's own event.
    profile().addToCoins(fixedAmount);
}

}  // namespace pellion
