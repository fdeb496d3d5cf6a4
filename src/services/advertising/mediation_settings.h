/*
 * Gives the advertising code one place to read its unit ids and banner defaults. The id functions
 * return references to strings held by the configuration, so nothing is copied here. `AdsPlugin`
 * is given the same id to load, show and hide an advert, so those calls must take it from the same
 * function.
 */
#pragma once

#include "core/configuration.h"
#include "kits/advertising/ad_service.h"

/// The advertising slots, and how their adverts are asked for.
namespace pellion::MediationSettings {

inline const std::string& applicationId()
{
    return configuration().advertising.applicationId;
}

inline const std::string& smartBannerAdUnitId()
{
    return configuration().advertising.smartBannerAdUnitId;
}

inline const std::string& simpleBannerAdUnitId()
{
    return configuration().advertising.simpleBannerAdUnitId;
}

inline const std::string& adaptiveBannerAdUnit()
{
    return configuration().advertising.adaptiveBannerAdUnit;
}

inline const std::string& rectangleAdUnitId()
{
    return configuration().advertising.rectangleAdUnitId;
}

inline const std::string& rewardedAdUnitId()
{
    return configuration().advertising.rewardedAdUnitId;
}

inline const std::string& testDeviceId()
{
    return configuration().advertising.testDeviceId;
}

// Serves both mode selection and the end of a ride.
inline const std::string& videoInterstial()
{
    return configuration().advertising.videoInterstial;
}

inline const std::string& cpInterstial()
{
    return configuration().advertising.cpInterstial;
}

// These are inline variables, so all files that include this header share one writable copy.
inline AdPosition adaptiveBannerAdPosition = AdPosition::Top;
inline AdPosition bannerPosition = AdPosition::Top;
inline BannerSize bannerSize = BannerSize::Smart;

/// The player's answer, as the last start of the wrapper was given it.
inline bool userConsent = false;

}  // namespace pellion::MediationSettings
