#pragma once

#include <string>

namespace pellion {

/// The game's only road to the analytics service.
class YalAnalyticsManager {
public:
    /// Sends the event "DSK_" + `name`.
    static void reportGeneralEvent(const std::string& name);

    /// `i` to the nearest multiple of `roundTo`; an exact half goes to the even multiple.
    static int RoundOff(int i, int roundTo);

    // These are only written to the log.
    static void reportGeneralEvent(const std::string& name, const std::string& parameterName, float value);
    static void reportGeneralEvent(const std::string& name, const std::string& parameterName, int value);
    static void hudButtonPressed(const std::string& buttonName);

    // These are not reported at all.
    static void reportGeneralEvent(const std::string&, const std::string&, const std::string& /*value*/) {}
    static void reportLevelStart(int /*levelNo*/) {}
    static void reportLevelComplete(int /*levelNo*/, float /*timeTaken*/) {}
    static void reportLevelFail(int /*levelNo*/, float /*timeTaken*/) {}
    static void ratePopUpShown() {}
    static void ratePopLaterClicked() {}
    static void ratePopRateUsClicked() {}
    static void healthFinishedReviveShown() {}
    static void reviveUsedFromPop() {}
    static void reviveUsedFromFail() {}
    static void reportTimeAsRobot(float /*time*/) {}
    static void reportTimeAsPlane(float /*time*/) {}
};

}  // namespace pellion
