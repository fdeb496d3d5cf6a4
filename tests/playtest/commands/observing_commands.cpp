/*
 * Reads the running game and tests it against conditions. A dotted path names a value: its first
 * part picks a built-in reading or a registered one, and the rest walks into that reading's JSON.
 * `readCondition` turns words into a `Condition` that reads the game afresh whenever it is asked,
 * which lets `expect`, `until` and `if` share it. Numbers kept by `remember` are what `change`
 * conditions measure from.
 */
#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/storage/json.h"
#include "engine/ui/inspection.h"
#include "playtest/command.h"
#include "playtest/reading.h"

#include <nlohmann/json.hpp>

#include <map>

namespace pellion {
namespace {

using Json = nlohmann::ordered_json;

// The first six are built into `readPart`; the others must be registered, or `state` fails.
const std::vector<std::string> stateParts = {"scene",  "frame",       "timeScale", "texts",  "tappable",
                                             "events", "preferences", "global",    "garage", "levels"};

std::map<std::string, FieldList>& readings()
{
    // Created on first use, because `Reading` objects may register from other files before this
    // one is initialised.
    static std::map<std::string, FieldList> byName;
    return byName;
}

std::map<std::string, double> remembered;  // by path

std::string toLine(const Json& value)
{
    // Stays on one line, and replaces malformed UTF-8 where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json readPart(const Playtest& playtest, const std::string& name)
{
    if (name == "scene")
        return scenes().activeName();
    if (name == "frame")
        return Time::frame();
    // Handing over the float itself would widen it to a double, and 0.1 could print as
    // 0.10000000149011612; its text avoids that.
    if (name == "timeScale")
        return Json::parse(toText(Time::scale()));
    if (name == "texts")
        return ui::visibleTexts();
    if (name == "tappable")
        return ui::tappableNames();
    if (name == "events")
        return playtest.events;
    // Comes after the built-in names, which therefore win over a reading of the same name.
    if (const auto reading = readings().find(name); reading != readings().end()) {
        const Json fields = Json::parse(writeJson(reading->second));
        // A reading whose single field bears its own name is unwrapped, so that a path need not
        // repeat the name.
        return fields.size() == 1 && fields.contains(name) ? fields.at(name) : fields;
    }
    throw CommandFailure("there is no reading " + name);
}

/// Null where the path leads nowhere.
Json readPath(const Playtest& playtest, std::string path)
{
    // `match.kills` splits into the part `match` and the pointer `/kills`, and `texts.0` reaches
    // the first text. Without a dot, the minimum turns `npos` into the length, and the empty
    // pointer left over means the whole part.
    const auto dot = std::min(path.find('.'), path.size());
    const Json part = readPart(playtest, path.substr(0, dot));
    std::replace(path.begin(), path.end(), '.', '/');
    const Json::json_pointer pointer(path.substr(dot));
    return part.contains(pointer) ? part.at(pointer) : Json();
}

double readNumber(const Playtest& playtest, const std::string& path)
{
    const Json value = readPath(playtest, path);
    if (!value.is_number())
        throw CommandFailure(path + " is not a number but " + toLine(value));
    return value.get<double>();
}

template <class Lines>
bool anyContains(const Lines& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(part) != line.npos; });
}

// The functions keep their own copies of the words but refer to the playtest, so a condition must
// not outlive it.
struct Condition {
    std::string subject;
    std::function<bool()> holds;
    std::function<std::string()> actual;  // for the reason of a failure; may be empty

    std::string describe() const { return actual ? subject + ", but it is " + actual() : subject; }
};

Condition readComparison(const std::string& path, Arguments& arguments, const std::function<Json()>& read)
{
    const std::vector<std::string_view> signs{"==", "!=", "<", "<=", ">", ">="};
    const int sign = arguments.oneOf(signs);
    const std::string text = arguments.word();
    // Words that are valid JSON are compared as such, so `3` is a number and `true` a boolean;
    // anything else, such as a bare name, is a string.
    const Json wanted = Json::accept(text) ? Json::parse(text) : Json(text);

    // Captures by value, since the condition is used after this function and its arguments are
    // gone.
    const auto holds = [=] {
        const Json value = read();
        // Signs from the third on are orderings, which JSON would also define between unlike
        // types. Here they hold only between numbers: a path to nowhere fails `< 3`, yet meets `!=
        // 3`.
        if (sign >= 2 && !(value.is_number() && wanted.is_number()))
            return false;
        const bool results[] = {value == wanted, value != wanted,  (value < wanted),
                                value <= wanted, (value > wanted), value >= wanted};
        return results[sign];
    };
    return {path + ' ' + std::string(signs[sign]) + ' ' + text, holds, [read] { return toLine(read()); }};
}

Condition readCondition(const Playtest& playtest, Arguments& arguments)
{
    if (arguments.take("not")) {
        const Condition inner = readCondition(playtest, arguments);
        // Leaves `actual` empty, so a failure names only the condition.
        return {"not " + inner.subject, [inner] { return !inner.holds(); }};
    }

    // Follows the order of the words below. `change` has no name here: it matches no case and goes
    // on to the code after the switch.
    enum { Scene, Shown, Text, Event, Log, Tappable, Value };
    const int kind = arguments.oneOf({"scene", "shown", "text", "event", "log", "tappable", "value", "change"});
    const std::string what = arguments.word();
    switch (kind) {
    case Scene:
        return {"scene " + what, [what] { return scenes().activeName() == what; },
                [] { return scenes().activeName(); }};
    case Shown: return {"shown " + what, [what] { return ui::isShown(what); }};
    case Text:
        return {"text " + what, [what] { return anyContains(ui::visibleTexts(), what); },
                [] { return toLine(ui::visibleTexts()); }};
    case Event: return {"event " + what, [what, &playtest] { return anyContains(playtest.events, what); }};
    case Log: return {"log " + what, [what, &playtest] { return anyContains(playtest.log, what); }};
    // Also holds for a widget that must first be scrolled to, for which `locate` may still fail.
    case Tappable: return {"tappable " + what, [what] { return ui::tapPoint(what) || ui::scrollToward(what); }};
    case Value: return readComparison(what, arguments, [what, &playtest] { return readPath(playtest, what); });
    }

    // Tested while the condition is read, so `until` fails at once instead of starting to wait.
    if (!remembered.contains(what))
        throw CommandFailure(what + " was not remembered");
    // With 100 remembered and 130 now, `change PATH > 20` compares 30 with 20.
    return readComparison("change of " + what, arguments,
                          [what, &playtest] { return Json(readNumber(playtest, what) - remembered[what]); });
}

void expect(Playtest& playtest, Arguments& arguments)
{
    const Condition condition = readCondition(playtest, arguments);
    if (!condition.holds())
        throw CommandFailure("expected " + condition.describe());
}

void until(Playtest& playtest, Arguments& arguments)
{
    // Must come first, since it takes the condition's words and leaves only the optional time
    // limit.
    const Condition condition = readCondition(playtest, arguments);
    if (!playtest.stepUntil(arguments.numberOr(60), condition.holds))
        throw CommandFailure("waited in vain for " + condition.describe());
}

void onlyIf(Playtest& playtest, Arguments& arguments)
{
    const Condition condition = readCondition(playtest, arguments);
    // Taken even if the condition fails, or `Command::run` would complain of too many arguments.
    const auto words = arguments.rest();
    if (condition.holds())
        Command::run(playtest, words);
}

std::string state(Playtest& playtest, Arguments&)
{
    Json all;
    for (const std::string& name : stateParts)
        all[name] = readPart(playtest, name);
    return toLine(all);
}

std::string value(Playtest& playtest, Arguments& arguments)
{
    if (!arguments.isEmpty())
        return toLine(readPath(playtest, arguments.word()));

    Json names = stateParts;
    for (const auto& [name, fields] : readings())
        names.push_back(name);
    return toLine(names);
}

std::string locate(Playtest&, Arguments& arguments)
{
    const std::string widget = arguments.word();
    const auto point = ui::tapPoint(widget);
    if (!point)
        throw CommandFailure(widget + " cannot be tapped");
    // Tap points count y from the bottom: on a screen 720 pixels high, 700 becomes 20 from the
    // top.
    return toLine({std::lround(point->x), screenSize().y - std::lround(point->y)});
}

void remember(Playtest& playtest, Arguments& arguments)
{
    const std::string path = arguments.word();
    // The right side is evaluated first, so a path that is not a number throws without leaving an
    // entry behind.
    remembered[path] = readNumber(playtest, path);
}

// Later `event` and `log` conditions see only what comes after this; remembered numbers stay.
void forget(Playtest& playtest, Arguments&)
{
    playtest.log.clear();
    playtest.events.clear();
}

const Command commands[] = {
    {"expect CONDITION",
     "Now. A condition is [not] scene|shown|tappable|text|event|log X, or value|change PATH ==|!=|<|<=|>|>= X", expect},
    {"until CONDITION [SECONDS]", "Plays on until it holds, for 60 s by default", until},
    {"if CONDITION COMMAND...", "Runs the command only if the condition holds now", onlyIf},
    {"state", "The screen and the player's stores", state},
    {"value [PATH]", "One value; without a path, the names that a path can begin with", value},
    {"locate WIDGET", "Where a tap would reach it, in pixels from the top left", locate},
    {"remember PATH", "Notes a number, for a later `change` condition", remember},
    {"forget", "Forgets the events and log lines so far", forget},
};

}  // namespace

// Registering a name again replaces its earlier fields.
Reading::Reading(std::string name, FieldList fields)
{
    readings()[std::move(name)] = std::move(fields);
}

}  // namespace pellion
