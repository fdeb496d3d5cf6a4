/*
 * Reports fixed event names to `YalAnalyticsManager` on clicks, on enabling, on wheelies, and on
 * application pause or quit. The level-specific loggers note the level number in `onStart` and
 * compare that stored number with `levelToTest`, so a later change of level does not affect them.
 */
#include "services/analytics/event_loggers.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

int currentLevelNumber()
{
    // Level ids count from 0, so `levelID` 2 gives 3 and matches a `levelToTest` of 3.
    return game().levelDetails->levelID + 1;
}

/// `eventString` is the behaviour's own field, read at each click.
void reportClicks(const Behaviour& logger, const std::string& eventString)
{
    // The lambda holds a reference to the field, so `eventString` must belong to the logger that
    // owns the listener, not to a temporary.
    logger.object().get<ui::Button>()->onClick.add(
        logger, [&eventString] { YalAnalyticsManager::reportGeneralEvent("PN_" + eventString); });
}

}  // namespace

void LogEventOnButtonClick::onStart()
{
    reportClicks(*this, eventString);
}

void LogLevelSpecificEventOnButtonClick::onStart()
{
    startedLevelNumber = currentLevelNumber();
    // In other levels no listener is added, so clicks there cost nothing.
    if (startedLevelNumber == levelToTest)
        reportClicks(*this, eventString);
}

void LogEventOnEnable::LogEvent()
{
    YalAnalyticsManager::reportGeneralEvent(eventString);
}

void LogEventsForSpecificLeve::onEnable()
{
    if (wheelieEvent)
        whileEnabled(*wheelieEvent, [this](bool isWheelie) { onWheelie(isWheelie); });
}

void LogEventsForSpecificLeve::onStart()
{
    startedLevelNumber = currentLevelNumber();
}

void LogEventsForSpecificLeve::onApplicationPause(bool /*paused*/)
{
    // Runs for both values of `paused`, so leaving and coming back in level 3 sends "GP_P_L3"
    // twice.
    reportInTestedLevel("GP_P_L");
}

void LogEventsForSpecificLeve::onApplicationQuit()
{
    reportInTestedLevel("GP_Q_L");
}

void LogEventsForSpecificLeve::onWheelie(bool isWheelie)
{
    if (isWheelie && !eventLogged)
        eventLogged = reportInTestedLevel("W_BTN_L");
}

bool LogEventsForSpecificLeve::reportInTestedLevel(const std::string& prefix) const
{
    if (startedLevelNumber != levelToTest)
        return false;
    YalAnalyticsManager::reportGeneralEvent(prefix + toText(startedLevelNumber));
    return true;
}

}  // namespace pellion
