#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Banner places by slot index. All are switched off: `TornelAdsHelperClass` shows the banners that the game has.
class TornelAdsHandler final : public Behaviour {
public:
    int topBanner = 0;
    int rectBanner = 0;
    int topSimpleBanner = 0;
    int bottomSimpleBanner = 0;

    /// Empty when no scene has held a handler.
    static Ref<TornelAdsHandler> Instance();

    static void ShowTopSmartBanner(int /*index*/) {}
    static void HideTopBanner() {}
    static void ShowRectBanner(int /*index*/) {}
    static void HideRectBanner(int /*index*/) {}
    static void ShowTopSimpleBanner(int /*index*/) {}
    static void HideTopSimpleBanner() {}
    static void ShowBottomSimpleBanner(int /*index*/) {}
    static void HideBottomSimpleBanner() {}
    static void HideBanners() {}
    static void ShowRewardedVideo(int /*index*/) {}
    static bool IsRewardedVideoAvaliable(int /*index*/) { return false; }

private:
    void onCreate() override;

    static inline Ref<TornelAdsHandler> _instance;
};

}  // namespace pellion
