/*
 * Sends places in the game to advert slots through static calls that need no instance. Mode
 * selection and the end of a ride share the video interstitial, so both depend on the same loaded
 * advert. The first object created keeps `instance` and lives on across scenes.
 */
#include "services/advertising/custom_ads_manager.h"

#include "core/global_strings_container.h"
#include "services/advertising/tornel_ads_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void CustomAdsManager::onCreate()
{
    if (instance) {
        destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

void CustomAdsManager::ShowCPAd()
{
    TornelAdsHelperClass::ShowCpAd();
}

void CustomAdsManager::ShowModeSelectionAd()
{
    TornelAdsHelperClass::ShowVideoAd();
}

void CustomAdsManager::ShowGPEndAd()
{
    TornelAdsHelperClass::ShowVideoAd();
}

bool CustomAdsManager::IsGPEndAvailable()
{
    return TornelAdsHelperClass::IsVideoAdAvailable();
}

bool CustomAdsManager::isRewardedVideoLoaded()
{
    if (TornelAdsHelperClass::IsRewardedAvailable())
        return true;
    // The answer stays false for this call even though an advert is now asked for; a later call
    // can find it loaded.
    TornelAdsHelperClass::LoadRewardedVideo();
    return false;
}

void CustomAdsManager::ShowRewardedVideo()
{
    TornelAdsHelperClass::ShowRewardedVideo();
}

void CustomAdsManager::ShowBannerAd()
{
    TornelAdsHandler::ShowTopSmartBanner(GlobalStringsContainer::TOPSMARTBANNERINDEX);
}

}  // namespace pellion
