#include "engine/base/random.h"
#include "engine/input/events.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "playtest/command.h"
#include "playtest/fingers.h"

#include <cstring>

namespace pellion {
namespace {

const std::vector<std::string> keys = {"Left", "Right", "Up",     "Down",   "W",          "A",         "S",
                                       "D",    "Space", "Return", "Escape", "Left Shift", "Left Ctrl", "Tab",
                                       "E",    "Q",     "H",      "N",      "P",          "R"};

bool deletesData(const std::string& widget)
{
    return strcasestr(widget.c_str(), "delete") || strcasestr(widget.c_str(), "clear");
}

/// Has its own generator, so that what it does never shifts the game's.
class Monkey {
public:
    explicit Monkey(Playtest& playtest) : playtest_(playtest), random_(playtest.seed() ^ (Time::frame() << 20))
    {
        playtest_.mayQuit = false;
    }

    ~Monkey()
    {
        playtest_.mayQuit = true;
        input::inject(input::ReleaseAllEvent{});
    }

    void act()
    {
        auto widgets = ui::tappableNames();
        const bool isSafeAnywhere = std::erase_if(widgets, deletesData) == 0;

        const float choice = random_.value();
        if (choice < 0.5f && !widgets.empty())
            touch(pick(widgets), choice < 0.1f);
        else if (choice < 0.6f && isSafeAnywhere)
            swipe(playtest_, anywhere(), anywhere(), random_.range(1, 12));
        else if (choice < 0.97f)
            pressKey(pick(keys));
        else if (choice < 0.99f)
            input::inject(input::ReleaseAllEvent{});
        else
            suspend();

        // Mostly hasty, and now and then patient enough for a timed sequence to end.
        playtest_.wait(random_.value() < 0.1f ? random_.range(1.0f, 6.0f) : random_.range(Time::step, 0.4f));
    }

private:
    const std::string& pick(const std::vector<std::string>& names)
    {
        return names[random_.range(0, static_cast<int>(names.size()))];
    }

    Vec2 anywhere() { return Vec2{random_.value(), random_.value()} * Vec2(screenSize()); }

    void touch(const std::string& widget, bool holds)
    {
        if (const auto point = ui::tapPoint(widget))
            swipe(playtest_, *point, *point, holds ? random_.range(10, 120) : 0);
        else if (const auto turn = ui::scrollToward(widget))
            input::inject(input::WheelEvent{turn->notches, turn->point});
    }

    void pressKey(const std::string& key)
    {
        input::inject(input::KeyEvent{key, true});
        playtest_.step();
        const bool staysDown = random_.value() < 0.3f;
        if (!staysDown)
            input::inject(input::KeyEvent{key, false});
    }

    void suspend()
    {
        input::inject(input::ReleaseAllEvent{});
        world().setPaused(true);
        world().setPaused(false);
    }

    Playtest& playtest_;
    Random random_;
};

void runMonkey(Playtest& playtest, Arguments& arguments)
{
    const double end = Time::realNow() + arguments.number();
    world().setPaused(false);
    {
        Monkey monkey(playtest);
        while (Time::realNow() < end)
            monkey.act();
    }
    playtest.step();
}

const Command command("monkey SECONDS", "Random taps, holds, keys and suspensions; never quits or deletes data",
                      runMonkey);

}  // namespace
}  // namespace pellion
