/*
 * Keeps one advert per unit in three maps, for banners, interstitials and rewarded videos.
 * initiliazePlugin comes first: it hands the player's consent to the networks, begins the service
 * and has adverts loaded. An advert is created, wired to its handlers and then told to load. A
 * full-screen advert shows only if it is loaded, and its closing asks for the next one, for the
 * unit noted when it was shown. The smart banner and the rectangle are hidden as they load, until
 * they are asked for.
 */
#include "services/advertising/ads_plugin.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "services/advertising/first_instance.h"
#include "services/advertising/mediation_settings.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {
namespace {

// The map keeps the advert. Do not hold the pointer past a destroy or a reload, which removes or
// replaces the unit's entry.
Advert* find(const auto& held, const std::string& unit)
{
    const auto found = held.find(unit);
    return found == held.end() ? nullptr : found->second.get();
}

bool holdsLoaded(const auto& held, const std::string& unit)
{
    const Advert* advert = find(held, unit);
    return advert && advert->isLoaded();
}

}  // namespace

Ref<AdsPlugin> AdsPlugin::Instance()
{
    return findFirstInstance(_instance);
}

void AdsPlugin::onCreate()
{
    claimFirstInstance(_instance, *this);
}

void AdsPlugin::initiliazePlugin(bool userConsent)
{
    // CreateAdRequest reads this anew for each request, so a later change affects new requests
    // alone.
    MediationSettings::userConsent = userConsent;
    service->holdsGameBehindAds = true;

    auto& [first, second, third, fourth] = service->networks;
    first.initialised = true;
    first.consent = userConsent;
    second.consent = userConsent;
    third.consent = userConsent;
    // Set whatever the player answered; the answer itself goes in the next field as text.
    fourth.gdprApplies = true;
    fourth.consentString = userConsent ? "1" : "0";

    // The networks have their consent before the service begins, and loading comes last because
    // its requests need both the begun service and the stored consent.
    service->begin();
    logInfo("YAL: initiliazePlugin with consent: {}", toText(userConsent));
    TornelAdsHelperClass::LoadAllAds();
}

AdRequest AdsPlugin::CreateAdRequest()
{
    AdRequest request;
    request.testDevices = {"SIMULATOR", MediationSettings::testDeviceId()};
    request.keywords = {"game"};
    request.extras["npa"] = MediationSettings::userConsent ? "0" : "1";  // "1" forbids personalised adverts
    return request;
}

void AdsPlugin::requestBannerAd(const Unit& unit, BannerSize size, AdPosition position)
{
    // A banner that failed to load is still held, so its unit can be requested again only after
    // destroyBannerAd. Nor can one unit be held in two sizes: the second request does nothing.
    if (_bannerPluginsDict.contains(unit))
        return;
    Advert& banner = *(_bannerPluginsDict[unit] = service->createBanner(unit, size, position));
    // Handlers are added before load so that no event is missed. Those passed by address are
    // static and only log; the lambda is for the one that needs the plugin itself.
    banner.loaded.add(*this, [this] { HandleAdLoaded(); });
    banner.failedToLoad.add(*this, &HandleAdFailedToLoad);
    banner.opening.add(*this, &HandleAdOpened);
    banner.closed.add(*this, &HandleAdClosed);
    banner.leavingApplication.add(*this, &HandleAdLeftApplication);
    banner.load(CreateAdRequest());
}

void AdsPlugin::requestBannerAd()
{
    using namespace MediationSettings;
    requestBannerAd(smartBannerAdUnitId(), bannerSize, bannerPosition);
}

void AdsPlugin::RequestAdaptiveBanner(const Unit& unit, AdPosition position)
{
    requestBannerAd(unit, BannerSize::Adaptive, position);
}

void AdsPlugin::ShowBanner(const Unit& unit)
{
    if (Advert* banner = find(_bannerPluginsDict, unit))
        banner->show();
}

// The banner stays in the map, so ShowBanner can bring it back without a new request.
void AdsPlugin::HideBanner(const Unit& unit)
{
    logInfo("YAL: hideBanner called");
    if (Advert* banner = find(_bannerPluginsDict, unit))
        banner->hide();
}

void AdsPlugin::destroyBannerAd(const Unit& unit)
{
    _bannerPluginsDict.erase(unit);
}

void AdsPlugin::destroyBannerAd()
{
    destroyBannerAd(MediationSettings::smartBannerAdUnitId());
}

void AdsPlugin::requestRectangleAd(AdPosition position)
{
    requestBannerAd(MediationSettings::rectangleAdUnitId(), BannerSize::MediumRectangle, position);
}

void AdsPlugin::showRectangleAd()
{
    ShowBanner(MediationSettings::rectangleAdUnitId());
}

void AdsPlugin::hideRectangleAd()
{
    HideBanner(MediationSettings::rectangleAdUnitId());
}

void AdsPlugin::destroyRectangleAd()
{
    destroyBannerAd(MediationSettings::rectangleAdUnitId());
}

void AdsPlugin::LoadInterstitialAd(const Unit& unit)
{
    if (!needsLoading(_interstitialPluginsDict, unit, "LoadInterstitialAd"))
        return;
    Advert& advert = *(_interstitialPluginsDict[unit] = service->createInterstitial(unit));
    advert.loaded.add(*this, &HandleInterstitialLoaded);
    advert.failedToLoad.add(*this, &HandleInterstitialFailedToLoad);
    advert.opening.add(*this, &HandleInterstitialOpened);
    advert.closed.add(*this, [this] { HandleInterstitialClosed(); });
    advert.leavingApplication.add(*this, &HandleInterstitialLeftApplication);
    logInfo("YAL: CreateInterstitialAd() with adUnit: {}", unit);
    advert.load(CreateAdRequest());
}

bool AdsPlugin::IsInterstialAvailable(const Unit& unit) const
{
    return holdsLoaded(_interstitialPluginsDict, unit);
}

void AdsPlugin::showInterstitialAd(const Unit& unit, bool /*shouldShowAfterLoading*/)
{
    // An advert that is not ready is skipped, not queued: the second argument is ignored and no
    // load starts. Past this check, at() is sure to find the unit.
    if (!IsInterstialAvailable(unit))
        return;
    // The closed event brings no unit with it, so this tells HandleInterstitialClosed which one to
    // load next.
    _tempInterId = unit;
    _interstitialPluginsDict.at(unit)->show();
}

void AdsPlugin::destroyInterstitialAd(const Unit& unit)
{
    _interstitialPluginsDict.erase(unit);
}

void AdsPlugin::LoadRewardedAd(const Unit& unit)
{
    if (!needsLoading(_rewardedPluginsDict, unit, "LoadRewardedAd"))
        return;
    Advert& advert = *(_rewardedPluginsDict[unit] = service->createRewarded(unit));
    advert.loaded.add(*this, &HandleRewardedAdLoaded);
    advert.failedToLoad.add(*this, &HandleRewardedAdFailedToLoad);
    advert.opening.add(*this, &HandleRewardedAdOpening);
    advert.failedToShow.add(*this, &HandleRewardedAdFailedToShow);
    advert.rewardEarned.add(*this,
                            [this](const std::string& type, double amount) { HandleUserEarnedReward(type, amount); });
    advert.closed.add(*this, [this] { HandleRewardedAdClosed(); });
    advert.load(CreateAdRequest());
}

bool AdsPlugin::IsRewardedAdAvailable(const Unit& unit) const
{
    return holdsLoaded(_rewardedPluginsDict, unit);
}

void AdsPlugin::ShowRewardedVideo(const Unit& unit)
{
    Advert* advert = find(_rewardedPluginsDict, unit);
    if (!advert)
        return;
    if (!advert->isLoaded()) {
        logInfo("YAL: Reward video ad is not ready yet");
        return;
    }
    // Cleared before the show, so that a reward noted earlier cannot be paid out for this video.
    _IsRewardedComplete = false;
    _tempRewardedId = unit;
    advert->show();
}

void AdsPlugin::destroyRewardedAd(const Unit& unit)
{
    _rewardedPluginsDict.erase(unit);
}

// A held advert that is not loaded, be it still loading or failed, counts as needing a load; the
// caller then puts a new advert in its place.
bool AdsPlugin::needsLoading(const Adverts& held, const Unit& unit, std::string_view operation)
{
    if (const Advert* advert = find(held, unit)) {
        logInfo("YAL: {}(): isLoaded {}", operation, toText(advert->isLoaded()));
        if (advert->isLoaded())
            return false;
    }
    logInfo("YAL: {}(): with AdUnit: {}", operation, unit);
    return true;
}

// Runs for whichever banner has loaded and hides both units; one that is not held is passed over.
void AdsPlugin::HandleAdLoaded()
{
    logInfo("YAL: HandleAdLoaded event received");
    // The service shows a banner as it loads; these two are to wait until they are asked for.
    HideBanner(MediationSettings::smartBannerAdUnitId());
    hideRectangleAd();
}

void AdsPlugin::HandleInterstitialClosed()
{
    InterstitalClosedEvent.raise();
    LoadInterstitialAd(_tempInterId);
    logInfo("YAL: HandleInterstitialClosed event received");
}

void AdsPlugin::HandleUserEarnedReward(const std::string& type, double amount)
{
    logInfo("YAL: HandleRewardedAdRewarded event received for {} {}", amount, type);
    // Merely noted here: HandleRewardedAdClosed raises the event once the video has closed. Type
    // and amount go no further than the log.
    _IsRewardedComplete = true;
}

void AdsPlugin::HandleRewardedAdClosed()
{
    logInfo("YAL: HandleRewardedAdClosed event received");
    // The flag is cleared before the listeners run, so one reward is raised once. Closing the
    // video without a reward raises nothing, but the next one is still requested.
    if (std::exchange(_IsRewardedComplete, false))
        onCompleteRewardedVideo.raise();
    LoadRewardedAd(_tempRewardedId);
}

void AdsPlugin::HandleAdFailedToLoad(const std::string& message)
{
    logInfo("YAL: HandleFailedToReceiveAd event received with message: {}", message);
}

void AdsPlugin::HandleAdOpened()
{
    logInfo("YAL: HandleAdOpened event received");
}

void AdsPlugin::HandleAdClosed()
{
    logInfo("YAL: HandleAdClosed event received");
}

void AdsPlugin::HandleAdLeftApplication()
{
    logInfo("YAL: HandleAdLeftApplication event received");
}

void AdsPlugin::HandleInterstitialLoaded()
{
    logInfo("YAL: HandleInterstitialLoaded event received");
}

// Nothing is retried from here; the next LoadInterstitialAd for the unit replaces the failed
// advert.
void AdsPlugin::HandleInterstitialFailedToLoad(const std::string& message)
{
    logInfo("YAL: HandleInterstitialFailedToLoad event received with message: {}", message);
}

void AdsPlugin::HandleInterstitialOpened()
{
    logInfo("YAL: HandleInterstitialOpened event received");
}

void AdsPlugin::HandleInterstitialLeftApplication()
{
    logInfo("YAL: HandleInterstitialLeftApplication event received");
}

void AdsPlugin::HandleRewardedAdLoaded()
{
    logInfo("YAL: HandleRewardedAdLoaded event received");
}

void AdsPlugin::HandleRewardedAdFailedToLoad(const std::string& message)
{
    logInfo("YAL: HandleRewardedAdFailedToLoad event received with message: {}", message);
}

void AdsPlugin::HandleRewardedAdOpening()
{
    logInfo("YAL: HandleRewardedAdOpening event received");
}

// Raises no event and starts no load; both are left to HandleRewardedAdClosed.
void AdsPlugin::HandleRewardedAdFailedToShow(const std::string& message)
{
    logInfo("YAL: HandleRewardedAdFailedToShow event received with message: {}", message);
}

}  // namespace pellion
