#pragma once

#include "core/singleton.h"
#include "engine/base/event.h"

namespace pellion {

enum class AdPosition;
enum class BannerSize;

/// The game's way to its six advertising slots. At most one banner is ever on the screen. In a world without the
/// wrapper, nothing is available and nothing is shown.
///
/// To give a reward: listen to `rewardedCompleteEvent`, check `IsRewardedAvailable`, and call `ShowRewardedVideo`.
class TornelAdsHelperClass final : public Singleton<TornelAdsHelperClass> {
public:
    /// A rewarded video was watched to its end and has closed. Every listener hears it, whoever asked for the video.
    static inline Event<> rewardedCompleteEvent;

    /// How many rewarded videos have been asked for. A giver that notes it as it asks can tell, when the event
    /// comes, whether the video was its own or another's that followed one of its own closed early.
    static inline int rewardedVideosAsked = 0;

    static void LoadAllAds();

    static void LoadRewardedVideo();
    static bool IsRewardedAvailable();
    /// The reward comes only through `rewardedCompleteEvent`: `callback` is never called.
    static void ShowRewardedVideo(const std::function<void()>& callback = {});

    // An interstitial that is not loaded is skipped.
    static bool IsVideoAdAvailable();
    static void ShowVideoAd();
    static void ShowCpAd();
    /// At the end of a ride.
    static void ShowGPEndAd();

    static void LoadSmartBanner();
    static void LoadSimpleBanner();
    static void LoadRectBanner();
    static void LoadBanner(const std::string& unit, BannerSize size, AdPosition position);
    static void ShowSmartBanner();
    static void ShowSimpleBanner();
    static void ShowRectBanner();
    static void ShowBanner(const std::string& unit);
    static void HideAllBannerAds();
    static void HideSmartBanner();
    static void HideSimpleBanner();
    static void HideRectangleAd();
    static void HideBanner(const std::string& unit);

    // The adaptive banner has no place in the game.
    static void LoadAdpativeBanner() {}
    static void ShowAdaptiveBanner() {}
    static void HideAdaptiveBanner() {}

private:
    static void RewardedCompleteCallBack();

    void onUpdate() override;

    static inline bool isRewardedVideoComplete = false;
};

}  // namespace pellion
