/*
 * Turns calls for a slot into `AdsPlugin` calls with that slot's unit id, and does nothing when
 * there is no wrapper. Banners are loaded and then shown, with the known ones hidden before each
 * step. A finished rewarded video travels from the wrapper's event to a static flag, and from
 * there to `rewardedCompleteEvent` in `onUpdate`, so an instance must be updating for rewards to
 * arrive.
 */
#include "services/advertising/tornel_ads_helper_class.h"

#include "services/advertising/ads_plugin.h"
#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/mediation_settings.h"

namespace pellion {

using namespace MediationSettings;

void TornelAdsHelperClass::LoadAllAds()
{
    if (const auto ads = AdsPlugin::Instance()) {
        ads->LoadInterstitialAd(cpInterstial());
        ads->LoadInterstitialAd(videoInterstial());
    }
    LoadSmartBanner();
    LoadRewardedVideo();
}

void TornelAdsHelperClass::LoadRewardedVideo()
{
    if (const auto ads = AdsPlugin::Instance())
        ads->LoadRewardedAd(rewardedAdUnitId());
}

bool TornelAdsHelperClass::IsRewardedAvailable()
{
    const auto ads = AdsPlugin::Instance();
    return ads && ads->IsRewardedAdAvailable(rewardedAdUnitId());
}

void TornelAdsHelperClass::ShowRewardedVideo(const std::function<void()>& /*callback*/)
{
    // Counts the request even when there is no wrapper to show a video.
    ++rewardedVideosAsked;
    if (const auto ads = AdsPlugin::Instance()) {
        // Listens before showing, so the completion cannot be missed. The listener is removed only
        // when a video completes, so one closed early leaves it in place.
        ads->onCompleteRewardedVideo.add(*ads, &RewardedCompleteCallBack);
        ads->ShowRewardedVideo(rewardedAdUnitId());
    }
}

void TornelAdsHelperClass::RewardedCompleteCallBack()
{
    // Only sets the flag; listeners hear of it from `onUpdate`, not from inside the wrapper's
    // event. Two completions before one update would raise a single event.
    isRewardedVideoComplete = true;
    const auto ads = AdsPlugin::Instance();
    ads->onCompleteRewardedVideo.remove(*ads);
}

void TornelAdsHelperClass::onUpdate()
{
    // The flag is cleared before the event is raised, so a completion that arrives while listeners
    // run is kept for the next update.
    if (std::exchange(isRewardedVideoComplete, false))
        rewardedCompleteEvent.raise();
}

bool TornelAdsHelperClass::IsVideoAdAvailable()
{
    const auto ads = AdsPlugin::Instance();
    return ads && ads->IsInterstialAvailable(videoInterstial());
}

void TornelAdsHelperClass::ShowVideoAd()
{
    if (const auto ads = AdsPlugin::Instance())
        ads->showInterstitialAd(videoInterstial(), false);
}

void TornelAdsHelperClass::ShowCpAd()
{
    if (const auto ads = AdsPlugin::Instance())
        ads->showInterstitialAd(cpInterstial(), false);
}

void TornelAdsHelperClass::ShowGPEndAd()
{
    // `CustomAdsManager` comes back to this class for both calls: the check and the show use the
    // `videoInterstial()` unit.
    if (CustomAdsManager::IsGPEndAvailable())
        CustomAdsManager::ShowGPEndAd();
}

void TornelAdsHelperClass::LoadSmartBanner()
{
    LoadBanner(smartBannerAdUnitId(), BannerSize::Smart, AdPosition::Top);
}

void TornelAdsHelperClass::LoadSimpleBanner()
{
    LoadBanner(simpleBannerAdUnitId(), BannerSize::Standard, AdPosition::Top);
}

void TornelAdsHelperClass::LoadRectBanner()
{
    if (const auto ads = AdsPlugin::Instance())
        ads->requestRectangleAd(AdPosition::BottomRight);
}

void TornelAdsHelperClass::LoadBanner(const std::string& unit, BannerSize size, AdPosition position)
{
    // Loading also hides whatever banner is up, so a caller that only loads leaves the screen
    // without one.
    HideAllBannerAds();
    if (const auto ads = AdsPlugin::Instance())
        ads->loadBannerAd(unit, size, position);
}

void TornelAdsHelperClass::ShowSmartBanner()
{
    // The wrapper asks for a unit once, so loading at every show does not repeat the request.
    LoadSmartBanner();
    ShowBanner(smartBannerAdUnitId());
}

void TornelAdsHelperClass::ShowSimpleBanner()
{
    LoadSimpleBanner();
    ShowBanner(simpleBannerAdUnitId());
}

void TornelAdsHelperClass::ShowRectBanner()
{
    // The rectangle is requested by position alone, but shown and hidden by its unit id.
    LoadRectBanner();
    ShowBanner(rectangleAdUnitId());
}

void TornelAdsHelperClass::ShowBanner(const std::string& unit)
{
    HideAllBannerAds();
    if (const auto ads = AdsPlugin::Instance())
        ads->ShowBanner(unit);
}

void TornelAdsHelperClass::HideAllBannerAds()
{
    // Covers these three units only. A banner loaded under another id must be added here, or it
    // would stay up beside the next one.
    HideRectangleAd();
    HideSimpleBanner();
    HideSmartBanner();
}

void TornelAdsHelperClass::HideSmartBanner()
{
    HideBanner(smartBannerAdUnitId());
}

void TornelAdsHelperClass::HideSimpleBanner()
{
    HideBanner(simpleBannerAdUnitId());
}

void TornelAdsHelperClass::HideRectangleAd()
{
    HideBanner(rectangleAdUnitId());
}

void TornelAdsHelperClass::HideBanner(const std::string& unit)
{
    if (const auto ads = AdsPlugin::Instance())
        ads->HideBanner(unit);
}

}  // namespace pellion
