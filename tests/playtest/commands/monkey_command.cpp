/*
 * Plays at random for a given time, to reach states that a written script would not. `runMonkey`
 * calls `act` until the time is up; each act chooses one input by chance, then pauses for a while
 * or not at all. Long pauses are followed by a check that the time scale agrees with the buttons
 * on the screen. The counts of touches lead it toward neglected widgets and supply the command's
 * answer.
 */
#include "engine/base/random.h"
#include "engine/input/events.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "playtest/command.h"
#include "playtest/fingers.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <string_view>
#include <vector>

namespace pellion {
namespace {

const std::vector<std::string> keys = {"Left",   "Right",  "Up",         "Down",      "W",   "A", "S", "D", "Space",
                                       "Return", "Escape", "Left Shift", "Left Ctrl", "Tab", "E", "Q", "H", "N",
                                       "P",      "R",      "C",          "G",         "M",   "U", "V"};

// Judged by the name alone and in any case, so `ClearButton` matches too.
bool deletesData(const std::string& widget)
{
    return strcasestr(widget.c_str(), "delete") || strcasestr(widget.c_str(), "clear");
}

bool isPlaying()
{
    // The arena's briefings stop the game and leave its HUD uncovered.
    return (ui::tapPoint("pauseButton") || ui::tapPoint("racePauseButton")) && !ui::tapPoint("ok");
}

// Looks for two contradictions: time standing still while play seems to go on, and time running
// while the resume button can be tapped.
void checkTimeScale()
{
    const bool isFrozen = Time::scale() < 0.01f;
    if (isFrozen && isPlaying())
        throw CommandFailure(fmt::format("play is frozen; tappable: {}", fmt::join(ui::tappableNames(), " ")));
    if (!isFrozen && ui::tapPoint("resumeButton"))
        throw CommandFailure("play goes on behind the pause panel in " + scenes().activeName());
}

/// Has its own generator, so that what it does never shifts the game's.
class Monkey {
public:
    // Mixing in the frame gives a second monkey in the same playtest another sequence, while the
    // same seed at the same frame gives the same one.
    Monkey(Playtest& playtest, float seconds)
        : playtest_(playtest), random_(playtest.seed() ^ (Time::frame() << 20)), end_(Time::realNow() + seconds)
    {
        playtest_.mayQuit = false;
        changeMood();
    }

    // Also runs when an act throws, so a failure leaves neither quitting forbidden nor a key held.
    ~Monkey()
    {
        playtest_.mayQuit = true;
        input::inject(input::ReleaseAllEvent{});
    }

    bool isOver() const { return Time::realNow() >= end_; }

    void act()
    {
        if (isPlaying() && random_.value() < 0.12f)
            playOn();

        auto widgets = ui::tappableNames();
        // A widget taken off the list is still on the screen, where a blind swipe could hit it, so
        // one such widget rules out swipes for this act.
        const bool isSafeAnywhere = std::erase_if(widgets, deletesData) == 0;

        if (random_.value() < 0.02f)
            changeMood();
        // Without keys the draw shrinks to the share of touches and swipes: 0.9 becomes 0.54, a
        // swipe. A branch whose extra condition fails passes the draw on to the next, so mashed
        // keys remain possible when there is nothing to touch and swipes are ruled out.
        const float choice = random_.value() * (usesKeys_ ? 1 : 0.6f);
        if (choice < 0.5f && !widgets.empty())
            touch(pickFresh(widgets), choice < 0.1f);
        else if (choice < 0.6f && isSafeAnywhere)
            swipe(playtest_, anywhere(), anywhere(), random_.range(1, 12));
        else if (choice < 0.65f)
            mashKeys();
        else if (choice < 0.97f)
            pressKey(pick(keys));
        else if (choice < 0.99f)
            input::inject(input::ReleaseAllEvent{});
        else
            suspend();

        // Patient enough for a timed sequence to end, or hasty, or on again in the very next frame.
        if (random_.value() < patientShare_) {
            playtest_.wait(random_.range(1.0f, 6.0f));
            // Checked only after at least a second, when a panel that was opening or closing has
            // had time to finish.
            checkTimeScale();
        } else if (random_.value() < 0.8f) {
            // With a patient share of 0.1, 10% of the acts end in a long pause, 72% in a short one
            // and 18% in none.
            playtest_.wait(random_.range(Time::step, 0.4f));
        }
    }

    std::string touchedAsJson() const
    {
        std::vector<std::string_view> widgets;
        for (const auto& touch : touches_)
            widgets.push_back(touch.first);
        // Two names `a` and `b` give `["a","b"]`. The empty case is separate because the pattern
        // would turn it into one empty name.
        return widgets.empty() ? "[]" : fmt::format(R"(["{}"])", fmt::join(widgets, R"(",")"));
    }

private:
    /// Keys and haste dismiss most panels before all their buttons have come, so it goes without them at times.
    void changeMood()
    {
        usesKeys_ = random_.value() < 0.6f;
        patientShare_ = random_.value() < 0.3f ? 0.9f : 0.1f;
    }

    /// Random taps soon leave any ride. This plays one on, well or badly, to reach its middle and its endings.
    void playOn()
    {
        const bool playsWell = random_.value() < 0.6f;
        // Lets go of keys held since earlier acts, so that they do not mix with this spell of
        // play. Playing badly means holding only Up, with the autopilot off.
        input::inject(input::ReleaseAllEvent{});
        if (!playsWell)
            input::inject(input::KeyEvent{"Up", true});

        const bool wasPiloted = std::exchange(playtest_.autopilot.isOn, playsWell);
        // The upper bound is excluded, so a spell lasts from 1 s to just under 90 s, less if play
        // stops or the monkey's time runs out.
        for (int left = random_.range(4, 360); left > 0 && isPlaying() && !isOver(); --left)
            playtest_.wait(0.25f);
        playtest_.autopilot.isOn = wasPiloted;
    }

    /// Leans toward what it has touched least, which leads deeper than going back and forth.
    const std::string& pickFresh(const std::vector<std::string>& widgets)
    {
        const auto touchesOf = [this](const std::string& widget) {
            return touches_.contains(widget) ? touches_.at(widget) : 0;
        };
        // Of two draws, perhaps of the same widget, the less touched wins and a tie goes to the
        // first. Well-worn widgets thus stay possible.
        const std::string& first = pick(widgets);
        const std::string& second = pick(widgets);
        return touchesOf(second) < touchesOf(first) ? second : first;
    }

    const std::string& pick(const std::vector<std::string>& names)
    {
        // The list must not be empty. The range excludes its upper end, so the size itself is
        // never an index.
        return names[random_.range(0, static_cast<int>(names.size()))];
    }

    Vec2 anywhere() { return Vec2{random_.value(), random_.value()} * Vec2(screenSize()); }

    void touch(const std::string& widget, bool holds)
    {
        // Counted before it is known whether a tap is possible, so widgets that must first be
        // scrolled to also lose their freshness.
        ++touches_[widget];
        if (const auto point = ui::tapPoint(widget))
            swipe(playtest_, *point, *point, holds ? random_.range(10, 120) : 0);
        else if (const auto turn = ui::scrollToward(widget))
            input::inject(input::WheelEvent{turn->notches, turn->point});
    }

    void pressKey(const std::string& key)
    {
        input::inject(input::KeyEvent{key, true});
        playtest_.step();
        // Three keys in ten stay down and affect later acts, until the same key is let go or
        // everything is released.
        const bool staysDown = random_.value() < 0.3f;
        if (!staysDown)
            input::inject(input::KeyEvent{key, false});
    }

    /// Several in one frame, frame after frame, as they pile up while a scene loads.
    void mashKeys()
    {
        for (int frames = random_.range(1, 8); frames > 0; --frames) {
            for (int count = random_.range(1, 5); count > 0; --count) {
                const std::string& key = pick(keys);
                input::inject(input::KeyEvent{key, true});
                input::inject(input::KeyEvent{key, false});
            }
            playtest_.step();
        }
    }

    void suspend()
    {
        input::inject(input::ReleaseAllEvent{});
        // No step runs between the two calls, so the game is suspended and resumed within one
        // frame.
        world().setPaused(true);
        world().setPaused(false);
    }

    Playtest& playtest_;
    Random random_;
    double end_;
    bool usesKeys_ = true;
    float patientShare_ = 0;              // of its pauses
    std::map<std::string, int> touches_;  // by widget
};

std::string runMonkey(Playtest& playtest, Arguments& arguments)
{
    world().setPaused(false);
    // Outlives the inner scope, whose end destroys the monkey; the keys it releases there are then
    // dealt with in the last step.
    std::string touched;
    {
        Monkey monkey(playtest, arguments.number());
        while (!monkey.isOver())
            monkey.act();
        touched = monkey.touchedAsJson();
    }
    playtest.step();
    return touched;
}

const Command command(
    "monkey SECONDS",
    "Random taps, holds, keys, suspensions and spells of play; never quits or deletes data; answers what it touched",
    runMonkey);

}  // namespace
}  // namespace pellion
