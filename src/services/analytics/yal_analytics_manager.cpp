/*
 * Of these methods only the one-argument reportGeneralEvent hands an event to the analytics kit.
 * The other reporting methods write a log line, and RoundOff is plain arithmetic with no state.
 */
#include "services/analytics/yal_analytics_manager.h"

#include "engine/base/log.h"
#include "kits/analytics/analytics.h"

#include <cmath>

namespace pellion {

void YalAnalyticsManager::reportGeneralEvent(const std::string& name)
{
    analytics::logEvent("DSK_" + name);
}

int YalAnalyticsManager::RoundOff(int i, int roundTo)
{
    // Rounding 25 to tens goes from 2.5 to 2 and gives 20, while 35 goes from 3.5 to 4 and gives
    // 40. roundTo must not be zero.
    return static_cast<int>(std::lrint(static_cast<float>(i) / static_cast<float>(roundTo))) * roundTo;
}

void YalAnalyticsManager::reportGeneralEvent(const std::string&, const std::string&, float)
{
    logInfo("General event with a real value handled");
}

void YalAnalyticsManager::reportGeneralEvent(const std::string&, const std::string&, int)
{
    logInfo("General event with a whole value handled");
}

void YalAnalyticsManager::hudButtonPressed(const std::string& buttonName)
{
    logInfo("{}Press Reported", buttonName);
}

}  // namespace pellion
