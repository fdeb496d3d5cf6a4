#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The places in the menus and the arena where an advert may come.
class CustomAdsManager final : public Behaviour {
public:
    static inline Ref<CustomAdsManager> instance;

    static void ShowCPAd();
    static void ShowModeSelectionAd();
    static void ShowGPEndAd();
    static bool IsGPEndAvailable();
    /// When none is loaded this asks for one, so the caller can simply ask again later.
    static bool isRewardedVideoLoaded();
    static void ShowRewardedVideo();
    static void ShowBannerAd();

    // These places have no advert.
    static void LoadALLADS() {}
    static void LoadManinMenuAds() {}
    static void LoadGamePlayAds() {}
    static void ShowMainMenuAd() {}
    static void ShowLevelSelectioAd() {}
    static void ShowStageSelectionAd() {}
    static void ShowGPStartAdd() {}

private:
    void onCreate() override;
};

}  // namespace pellion
