#pragma once

#include "engine/net/web_request.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace pellion {

class Fields;

/// The answer of the country lookup.
struct TokenClassName {
    std::optional<std::string> ip;
    std::optional<std::string> country;

    void fields(Fields& field);
};

/// Sets the user property "user_country" from a lookup that is tried once per installation, whatever comes of it.
/// While the configuration names no server, that one try is saved for later.
class SetUserPropertyAnalytics final : public Behaviour {
public:
    /// Appended to the lookup's address; empty asks about the address that the request comes from.
    static inline std::string externalIP;

    WebLimits limits{.maxBytes = 64 << 10};
    bool regionSet = false;

    // Not in use.
    std::string countryName;
    std::string ipName;

private:
    using Country = std::optional<std::string>;

    void onStart() override;
    Routine UserDataRoutine();
    Routine GetUserCountryRoutine(Country* country);
};

}  // namespace pellion
