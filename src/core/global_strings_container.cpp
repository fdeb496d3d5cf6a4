/*
 * Fetches the links and the test device id from configuration() at each call, so values laid over
 * by loadConfiguration show up in later calls.
 */
#include "core/global_strings_container.h"

#include "core/configuration.h"

namespace pellion::GlobalStringsContainer {

std::string RATEUS()
{
    return configuration().links.rateUs;
}

std::string MOREAPPS()
{
    return configuration().links.moreApps;
}

std::string PRIVACYPOLICYLINK()
{
    return configuration().links.privacyPolicy;
}

std::string TESTDEVICEID()
{
    return configuration().advertising.testDeviceId;
}

}  // namespace pellion::GlobalStringsContainer
