#pragma once

#include "kits/advertising/ad_service.h"

namespace pellion {

/// The game's wrapper over the advertising service. It holds at most one advert of each kind for a unit id, and asks
/// for the next full-screen one as soon as the last has closed.
class AdsPlugin final : public Behaviour {
public:
    using Unit = std::string;

    Ref<AdService> service;

    Event<> InterstitalClosedEvent;
    /// A rewarded advert closed after its reward was earned.
    Event<> onCompleteRewardedVideo;

    /// Empty when no scene has held a wrapper.
    static Ref<AdsPlugin> Instance();

    /// May be called again whenever the player's answer changes.
    void initiliazePlugin(bool userConsent);
    static AdRequest CreateAdRequest();

    /// A unit is asked for once, even if that fails.
    void requestBannerAd(const Unit& unit, BannerSize size, AdPosition position);
    void loadBannerAd(const Unit& unit, BannerSize size, AdPosition position) { requestBannerAd(unit, size, position); }
    void requestBannerAd();
    void RequestAdaptiveBanner(const Unit& unit, AdPosition position);
    void LoadAdaptiveBanner(const Unit& unit, AdPosition position) { RequestAdaptiveBanner(unit, position); }
    void ShowBanner(const Unit& unit);
    void showBannerAd(const Unit& unit) { ShowBanner(unit); }
    void HideBanner(const Unit& unit);
    void hideBannerAd(const Unit& unit) { HideBanner(unit); }
    void destroyBannerAd(const Unit& unit);
    void destroyBannerAd();

    void requestRectangleAd(AdPosition position);
    void showRectangleAd();
    void hideRectangleAd();
    void destroyRectangleAd();

    /// Keeps a loaded interstitial, and replaces any other.
    void LoadInterstitialAd(const Unit& unit);
    bool IsInterstialAvailable(const Unit& unit) const;
    /// Only one that is loaded is shown, whatever `shouldShowAfterLoading` says.
    void showInterstitialAd(const Unit& unit, bool shouldShowAfterLoading);
    void destroyInterstitialAd(const Unit& unit);

    /// Keeps a loaded rewarded advert, and replaces any other.
    void LoadRewardedAd(const Unit& unit);
    bool IsRewardedAdAvailable(const Unit& unit) const;
    void ShowRewardedVideo(const Unit& unit);
    void destroyRewardedAd(const Unit& unit);

private:
    using Adverts = std::map<Unit, std::unique_ptr<Advert>>;

    void onCreate() override;
    static bool needsLoading(const Adverts& held, const Unit& unit, std::string_view operation);
    void HandleAdLoaded();
    void HandleInterstitialClosed();
    void HandleUserEarnedReward(const std::string& type, double amount);
    void HandleRewardedAdClosed();

    // These reports are only logged.
    static void HandleAdFailedToLoad(const std::string& message);
    static void HandleAdOpened();
    static void HandleAdClosed();
    static void HandleAdLeftApplication();
    static void HandleInterstitialLoaded();
    static void HandleInterstitialFailedToLoad(const std::string& message);
    static void HandleInterstitialOpened();
    static void HandleInterstitialLeftApplication();
    static void HandleRewardedAdLoaded();
    static void HandleRewardedAdFailedToLoad(const std::string& message);
    static void HandleRewardedAdOpening();
    static void HandleRewardedAdFailedToShow(const std::string& message);

    static inline Ref<AdsPlugin> _instance;

    Adverts _bannerPluginsDict;
    Adverts _interstitialPluginsDict;
    Adverts _rewardedPluginsDict;
    bool _IsRewardedComplete = false;
    Unit _tempInterId;  // of the interstitial last shown
    Unit _tempRewardedId;
};

}  // namespace pellion
