/*
 * Swaps banners as a panel opens and closes. The first two behaviours go through
 * `TornelAdsHelperClass`, whose show calls load a banner before showing it. The other two call
 * `TornelAdsHandler`, whose banner methods have empty bodies, so they change nothing on the
 * screen.
 */
#include "services/advertising/banner_toggles.h"

#include "core/global_strings_container.h"
#include "services/advertising/tornel_ads_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

void HideBannerOnEnableShowOnDisable::onEnable()
{
    if (TornelAdsHelperClass::Instance())
        TornelAdsHelperClass::HideAllBannerAds();
    if (showRectBanner)
        TornelAdsHelperClass::ShowRectBanner();
}

void HideBannerOnEnableShowOnDisable::onDisable()
{
    if (!TornelAdsHelperClass::Instance())
        return;
    if (isSmartBanner)
        TornelAdsHelperClass::ShowSmartBanner();
    else
        TornelAdsHelperClass::ShowSimpleBanner();
}

void HideRectOnEnableShowOnDisable::onEnable()
{
    TornelAdsHelperClass::HideRectangleAd();
}

void HideRectOnEnableShowOnDisable::onDisable()
{
    // Shows the rectangle even if it was not up before the panel opened, and takes down a smart or
    // simple banner, because `ShowRectBanner` hides those first.
    TornelAdsHelperClass::ShowRectBanner();
}

void HideBannerAdsOnEnable::onEnable()
{
    if (TornelAdsHandler::Instance())
        TornelAdsHandler::HideBanners();
}

void ShowHideBannerAds::onEnable()
{
    if (hideBannerOnEnable && TornelAdsHandler::Instance())
        TornelAdsHandler::HideBanners();
    if (canShowAd && isSmartBanner && TornelAdsHandler::Instance())
        TornelAdsHandler::ShowTopSmartBanner(GlobalStringsContainer::TOPSMARTBANNERINDEX);
}

void ShowHideBannerAds::onDisable()
{
    if (canHideAd && TornelAdsHandler::Instance())
        TornelAdsHandler::HideBanners();
}

}  // namespace pellion
