/*
 * Turns script commands into what a player does: touching, pressing keys, tilting, waiting and
 * leaving the application. Keys and tilt are injected as input events and followed by a step,
 * while touches go through the shared finger functions, which find widgets and keep track of held
 * fingers. Suspending, resuming and setting the date change the state directly and take no step of
 * their own.
 */
#include "engine/input/event_pump.h"
#include "engine/input/events.h"
#include "engine/storage/local_date.h"
#include "playtest/command.h"
#include "playtest/fingers.h"

namespace pellion {
namespace {

void key(Playtest& playtest, Arguments& arguments)
{
    // In the order of the words below, since oneOf answers with a position.
    enum { Down, Up, Press };
    const int action = arguments.oneOf({"down", "up", "press"});
    // Every name is checked before the first event goes out, so a misspelt key leaves none of the
    // others pressed.
    std::vector<std::string> names;
    do {
        names.push_back(arguments.word());
        if (!input::isKeyName(names.back().c_str()))
            throw CommandFailure("unknown key " + names.back());
    } while (!arguments.isEmpty());

    // Down comes before up, with a step after each. "press" goes through both rounds and so takes
    // two steps; "down" and "up" skip the other's round.
    for (const bool down : {true, false}) {
        if (action == (down ? Up : Down))
            continue;
        for (const std::string& name : names)
            input::inject(input::KeyEvent{name, down});
        playtest.step();
    }
}

void tilt(Playtest& playtest, Arguments& arguments)
{
    const float x = arguments.number();
    if (std::abs(x) > 1)
        throw CommandFailure("tilt goes from -1 to 1");
    // The two parts form a vector of length one: 0.6 gives (0.6, -0.8). Beyond 1 the root would
    // have no real value, hence the check above.
    input::inject(input::TiltEvent{{x, -std::sqrt(1 - x * x), 0}});
    playtest.step();
}

void swipeAcross(Playtest& playtest, Arguments& arguments)
{
    const Vec2 screen = screenSize();
    // Braces are evaluated from left to right, so X is read before Y. On a screen of 1280 by 720,
    // the shares 0.5 and 0.25 become the pixel (640, 180).
    const Vec2 from{arguments.number(), arguments.number()};
    const Vec2 to{arguments.number(), arguments.number()};
    swipe(playtest, from * screen, to * screen, 20);
}

void slideFinger(Playtest& playtest, Arguments& arguments)
{
    const std::string widget = arguments.word();
    const Vec2 to{arguments.number(), arguments.number()};
    slideHeld(playtest, widget, to * Vec2(screenSize()), 10);
}

void suspend(Playtest&, Arguments&)
{
    // Inputs are released before the pause. Resuming lifts only the pause and presses nothing
    // again.
    input::inject(input::ReleaseAllEvent{});
    world().setPaused(true);
}

void setDate(Playtest&, Arguments& arguments)
{
    const auto date = LocalDate::parse(arguments.word());
    if (!date)
        throw CommandFailure("expected a date such as 2030-01-31");
    overrideToday(date);
}

const Command commands[] = {
    {"tap WIDGET", "Waits up to 30 s for it to be shown, usable and uncovered, and taps it",
     [](Playtest& playtest, Arguments& arguments) { tapWidget(playtest, arguments.word()); }},
    {"hold WIDGET", "Puts a finger on it",
     [](Playtest& playtest, Arguments& arguments) { holdWidget(playtest, arguments.word()); }},
    {"release WIDGET", "Lifts that finger",
     [](Playtest& playtest, Arguments& arguments) { releaseWidget(playtest, arguments.word()); }},
    {"slide WIDGET X Y", "Moves the finger that holds it there, and keeps it down; places as for swipe", slideFinger},
    {"swipe X Y X Y", "Drags a finger; places are shares of the screen from its bottom left", swipeAcross},
    {"key down|up|press KEY...", "By their SDL names, in one frame", key},
    {"tilt X", "From -1 (left) to 1", tilt},
    {"wait SECONDS", "Unscaled game seconds, as everywhere here",
     [](Playtest& playtest, Arguments& arguments) { playtest.wait(arguments.number()); }},
    {"autopilot on|off", "Plays the running mode to win, through the player's inputs only",
     [](Playtest& playtest, Arguments& arguments) {
         // "off" has to come first: its position 0 becomes false, and 1 becomes true.
         playtest.autopilot.isOn = arguments.oneOf({"off", "on"});
     }},
    {"suspend", "The application loses the player's attention", suspend},
    {"resume", "It regains it", [](Playtest&, Arguments&) { world().setPaused(false); }},
    {"quit", "The application quits", [](Playtest& playtest, Arguments&) { playtest.quit(); }},
    {"date YYYY-MM-DD", "Sets the player's calendar", setDate},
};

}  // namespace
}  // namespace pellion
