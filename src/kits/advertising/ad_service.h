#pragma once

#include "engine/scene/behaviour.h"

#include <array>
#include <map>
#include <memory>

namespace pellion {

enum class BannerSize { Smart, Standard, MediumRectangle, Adaptive };
enum class AdPosition { Top, BottomRight };

struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// What one of the networks behind the service has been told.
struct MediatedNetwork {
    bool initialised = false;
    bool consent = false;
    bool gdprApplies = false;
    std::string consentString;
};

/// One advert of one slot. A full-screen one is shown once; a banner any number of times.
/// All of its reports arrive on the main thread, and a listener may destroy it.
class Advert : public Tracked {
public:
    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<const std::string&, double> rewardEarned;  // type and amount; before `closed`
    Event<> closed;
    Event<> leavingApplication;

    virtual void load(const AdRequest& request) = 0;
    /// True from `loaded` until `closed`.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    /// Only a banner can be hidden.
    virtual void hide() {}
};

/// All that the game needs of an advertising service.
class AdService : public Behaviour {
public:
    bool holdsGameBehindAds = false;
    std::array<MediatedNetwork, 4> networks;

    /// Nothing loads before this.
    virtual void begin() = 0;
    virtual std::unique_ptr<Advert> createBanner(const std::string& unit, BannerSize size, AdPosition position) = 0;
    virtual std::unique_ptr<Advert> createInterstitial(const std::string& unit) = 0;
    virtual std::unique_ptr<Advert> createRewarded(const std::string& unit) = 0;
};

}  // namespace pellion
