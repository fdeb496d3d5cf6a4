#pragma once

#include "engine/scene/behaviour.h"

// Each sits on a panel, and changes the banners as that opens and closes.
namespace pellion {

class HideBannerOnEnableShowOnDisable final : public Behaviour {
public:
    bool isSmartBanner = true;    // which banner comes back afterwards; else the simple one
    bool showRectBanner = false;  // while the panel is open

private:
    void onEnable() override;
    void onDisable() override;
};

class HideRectOnEnableShowOnDisable final : public Behaviour {
    void onEnable() override;
    void onDisable() override;
};

/// This and the next go through `TornelAdsHandler`, whose banners are switched off.
class HideBannerAdsOnEnable final : public Behaviour {
    void onEnable() override;
};

class ShowHideBannerAds final : public Behaviour {
public:
    enum class BannerPos { TOP, BOTTOM };

    bool hideBannerOnEnable = false;
    bool canShowAd = true;
    bool canHideAd = true;
    bool isSmartBanner = false;
    bool isSimpleBanner = false;
    BannerPos bannerPos = BannerPos::TOP;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
