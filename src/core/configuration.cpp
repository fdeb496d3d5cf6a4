/*
 * Ties each setting to its name in JSON and holds the one set of values that the program reads.
 * Every `fields` method hands the visitor a name together with the member it belongs to, and
 * Configuration's own passes the nested structs on by name. The first call of configuration()
 * fills the shared object from "config.json", and loadConfiguration later assigns new contents to
 * that same object, so references to it stay good.
 */
#include "core/configuration.h"

#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace pellion {

void Links::fields(Fields& field)
{
    field("rateUs", rateUs);
    field("moreApps", moreApps);
    field("privacyPolicy", privacyPolicy);
    field("storeDetails", storeDetails);
}

void Servers::fields(Fields& field)
{
    field("countryLookup", countryLookup);
    field("crossPromotion", crossPromotion);
}

void AdUnits::fields(Fields& field)
{
    field("applicationId", applicationId);
    field("smartBannerAdUnitId", smartBannerAdUnitId);
    field("simpleBannerAdUnitId", simpleBannerAdUnitId);
    field("adaptiveBannerAdUnit", adaptiveBannerAdUnit);
    field("rectangleAdUnitId", rectangleAdUnitId);
    field("rewardedAdUnitId", rewardedAdUnitId);
    field("videoInterstial", videoInterstial);
    field("cpInterstial", cpInterstial);
    field("testDeviceId", testDeviceId);
}

void GameServiceIds::fields(Fields& field)
{
    field("achievement_eat_asphalt", achievement_eat_asphalt);
    field("achievement_cash_collector", achievement_cash_collector);
    field("achievement_resurrector", achievement_resurrector);
    field("achievement_thirteen", achievement_thirteen);
    field("achievement_gag_it", achievement_gag_it);
    field("leaderboard_endlessone_way", leaderboard_endlessone_way);
    field("leaderboard_endlesstwo_way", leaderboard_endlesstwo_way);
    field("leaderboard_time_trialone_way", leaderboard_time_trialone_way);
    field("leaderboard_time_trialtwo_way", leaderboard_time_trialtwo_way);
    field("leaderboard_max_over_take_combo", leaderboard_max_over_take_combo);
    field("leaderboard_max_distance", leaderboard_max_distance);
}

void Configuration::fields(Fields& field)
{
    field("applicationId", applicationId);
    field("links", links);
    field("servers", servers);
    field("advertising", advertising);
    field("gameServices", gameServices);
}

Configuration& configuration()
{
    // The static is initialised once, on the first call. If reading throws, it remains
    // uninitialised and the next call reads again.
    static Configuration current = [] {
        Configuration shipped;
        readTable("config.json", [&](Fields& field) { shipped.fields(field); });
        return shipped;
    }();
    return current;
}

void loadConfiguration(const std::string& path)
{
    const std::string text = readFile(path);
    // Reading goes into a copy, so a file that fails halfway leaves the current settings as they
    // were. The copy starts from the current values, so a second file is laid over the first.
    Configuration merged = configuration();
    try {
        readJson(text, [&](Fields& field) { merged.fields(field); });
    } catch (const DataError& error) {
        // readFile stands outside the try block, so its errors pass through without this prefix.
        throw DataError(path + ": " + error.what());
    }
    configuration() = merged;
}

}  // namespace pellion
