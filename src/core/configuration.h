#pragma once

#include <string>

namespace pellion {

class Fields;

/// An empty link opens nothing.
struct Links {
    std::string rateUs;    // the game's store page
    std::string moreApps;  // the publisher's store page
    std::string privacyPolicy;
    std::string storeDetails;  // any game's store page, once its application id is appended

    void fields(Fields& field);
};

/// A server without an address is never asked.
struct Servers {
    std::string countryLookup;   // answers a POST with JSON that has a "country"
    std::string crossPromotion;  // serves this address + applicationId + ".zip"

    void fields(Fields& field);
};

/// A slot whose unit id is empty never has an advert.
struct AdUnits {
    std::string applicationId;
    std::string smartBannerAdUnitId;
    std::string simpleBannerAdUnitId;
    std::string adaptiveBannerAdUnit;
    std::string rectangleAdUnitId;
    std::string rewardedAdUnitId;
    std::string videoInterstial;
    std::string cpInterstial;
    std::string testDeviceId;

    void fields(Fields& field);
};

/// What the game services call our achievements and leaderboards.
struct GameServiceIds {
    std::string achievement_eat_asphalt;
    std::string achievement_cash_collector;
    std::string achievement_resurrector;
    std::string achievement_thirteen;
    std::string achievement_gag_it;
    std::string leaderboard_endlessone_way;
    std::string leaderboard_endlesstwo_way;
    std::string leaderboard_time_trialone_way;
    std::string leaderboard_time_trialtwo_way;
    std::string leaderboard_max_over_take_combo;
    std::string leaderboard_max_distance;

    void fields(Fields& field);
};

/// Every id, link and server address.
struct Configuration {
    std::string applicationId;
    Links links;
    Servers servers;
    AdUnits advertising;
    GameServiceIds gameServices;

    void fields(Fields& field);
};

/// Reads "config.json" of the data folder when it is first asked for.
Configuration& configuration();

/// Lays the values that a file sets over the shipped ones. Throws a DataError that names the file and the field.
void loadConfiguration(const std::string& path);

}  // namespace pellion
