/*
 * Looks up the player's country over the network and passes it to analytics as a user property.
 * `onStart` decides whether to try, starts the routine and marks the try as made. The routine
 * waits for the request, and then sets the property from whatever result it left.
 */
#include "services/analytics/set_user_property_analytics.h"

#include "core/configuration.h"
#include "core/global_strings_container.h"
#include "engine/base/log.h"
#include "engine/storage/data_error.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "kits/analytics/analytics.h"

namespace pellion {
namespace {

constexpr char regionKey[] = "Region";

/// The answer holds the player's address, so neither it nor an error that quotes it goes to the log.
std::optional<std::string> countryIn(const std::string& answer)
{
    TokenClassName token;
    try {
        readJson(
            answer, [&](Fields& field) { token.fields(field); }, UnknownFields::Ignore);
    } catch (const DataError&) {
        // An unreadable answer yields no value, while a failed request yields an empty string.
        logWarning("The country lookup's answer could not be read");
        return std::nullopt;
    }
    logInfo("Returning Country: {}", token.country.value_or(""));
    return token.country;
}

}  // namespace

void TokenClassName::fields(Fields& field)
{
    field("ip", ip);
    field("country", country);
}

void SetUserPropertyAnalytics::onStart()
{
    regionSet = preferences().getInt(regionKey) != 0;
    if (regionSet || configuration().servers.countryLookup.empty())
        return;
    start(UserDataRoutine());
    // Saved without waiting for the answer, so quitting during the lookup or a network failure
    // does not lead to another try.
    preferences().setInt(regionKey, 1);
    preferences().save();
}

Routine SetUserPropertyAnalytics::UserDataRoutine()
{
    // This local lives in the routine's frame, so the pointer stays valid while the inner routine
    // is awaited.
    Country country;
    co_await GetUserCountryRoutine(&country);
    // Runs after failures too, when `country` is empty or has no value.
    analytics::setUserProperty(GlobalStringsContainer::USERPROPERTIES::USERCOUNTRY, country);
    logInfo("User COuntry Is: {}", country.value_or(""));
}

Routine SetUserPropertyAnalytics::GetUserCountryRoutine(Country* country)
{
    // The request must stay alive across the wait, as its response is read afterwards. `limits`
    // allows an answer of 64 << 10, or 65536, bytes by default.
    const WebRequest request(WebRequest::Method::PostEmptyForm, configuration().servers.countryLookup + externalIP,
                             limits);
    co_await request.finished();
    if (request.response().succeeded()) {
        *country = countryIn(request.response().body);
    } else {
        logInfo("Network Error");
        *country = "";
    }
}

}  // namespace pellion
