#pragma once

#include "services/advertising/custom_ads_manager.h"
#include "services/advertising/tornel_ads_handler.h"
#include "services/advertising/tornel_ads_helper_class.h"

namespace pellion {

/// Advertising operations for a scene to bind to its buttons.
class AdCallManager final : public Behaviour {
public:
    void HideBannerAds() { TornelAdsHandler::HideBanners(); }
    void ShowVideoAd() { TornelAdsHelperClass::ShowVideoAd(); }
    void ShowCpAd() { TornelAdsHelperClass::ShowCpAd(); }
    void ShowStageSelectionAd() { CustomAdsManager::ShowStageSelectionAd(); }

    // These places have no advert.
    void ShowBannerBottom() {}
    void ShowMainMenuAd() {}
    void ShowModeSelectionAd() {}
    void ShowLevelSelectionAd() {}
    void ShowGPStartAD() {}
    void ShowGPEndAD() {}
};

}  // namespace pellion
