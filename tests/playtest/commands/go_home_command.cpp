/*
 * Taps through whatever is open until the highway's main menu shows and stays. Each round looks
 * for the most promising exit, taps it and waits half a second, while the autopilot plays on
 * through rides that cannot be left. When the time runs out, the failure tells where it got stuck.
 */
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "playtest/command.h"
#include "playtest/fingers.h"

#include <fmt/format.h>

#include <cstring>

namespace pellion {
namespace {

constexpr float patience = 600;  // seconds: enough to play out whatever cannot be left

/// Parts of widgets' names, the most promising first.
constexpr const char* waysOut[] = {"closeAd",  ".outside", "keepData", "NoButton",    "noThanks",
                                   "later",    "close",    "cancel",   "done",        "home",
                                   "back",     "highway",  "skip",     "okButton",    "ok",
                                   "continue", "claim",    "Tutorial", "pauseButton", "nextButton"};

std::optional<std::string> findWayOut()
{
    // The name parts form the outer loop, so their order beats that of the widgets: `closeAd` is
    // chosen before `backButton` even if listed later. Case is ignored.
    const auto widgets = ui::tappableNames();
    for (const char* part : waysOut) {
        for (const std::string& widget : widgets) {
            if (strcasestr(widget.c_str(), part) && ui::tapPoint(widget))
                return widget;
        }
    }
    return std::nullopt;
}

bool isAwayFromHome()
{
    return !ui::tapPoint("mainMenuPlayButton");
}

/// A popup may still be on its way when the menu first shows.
bool staysHome(Playtest& playtest)
{
    // Home counts only if the play button stays tappable for a whole second of play.
    return !playtest.stepUntil(1, isAwayFromHome);
}

void goHome(Playtest& playtest, Arguments&)
{
    world().setPaused(false);
    const bool wasPiloted = std::exchange(playtest.autopilot.isOn, true);
    const double end = Time::realNow() + patience;
    std::string lastTap = "nothing";

    while (!staysHome(playtest)) {
        if (Time::realNow() > end) {
            throw CommandFailure(fmt::format("no way home from {} at time scale {} after tapping {}; tappable: {}",
                                             scenes().activeName(), Time::scale(), lastTap,
                                             fmt::join(ui::tappableNames(), " ")));
        }
        if (const auto widget = findWayOut()) {
            lastTap = *widget;
            // `findWayOut` returns only widgets with a tap point, and no step has run since, so
            // there is one to dereference. A swipe from a point to itself is a tap.
            const Vec2 point = *ui::tapPoint(*widget);
            swipe(playtest, point, point, 0);
        }
        playtest.wait(0.5f);
    }

    playtest.autopilot.isOn = wasPiloted;
    // Reaching the menu is not enough: a time scale left over from a pause or a slow-motion effect
    // fails the command.
    if (Time::scale() != 1)
        throw CommandFailure(fmt::format("the main menu runs at time scale {}", Time::scale()));
}

const Command command("go-home", "Finds a player's way from wherever the game is to the highway's main menu", goHome);

}  // namespace
}  // namespace pellion
