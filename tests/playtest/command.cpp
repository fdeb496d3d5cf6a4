/*
 * Keeps the table of playtest commands and runs them by name. Constructing a `Command` files it in
 * the table; `Command::run` finds it by the first word and lets it consume the other words through
 * `Arguments`, a cursor that moves left to right. Failures travel as a thrown `CommandFailure`.
 */
#include "playtest/command.h"

#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace pellion {
namespace {

struct Entry {
    std::string_view usage;
    std::string_view help;
    std::function<std::string(Playtest&, Arguments&)> run;
};

std::map<std::string_view, Entry>& entries()
{
    // Created on first use, so commands at namespace scope can register in whatever order their
    // files are initialised.
    static std::map<std::string_view, Entry> byName;
    return byName;
}

void addEntry(Entry entry)
{
    // `match LEVEL [tutorial]` is filed under `match`; without a space the whole usage is the
    // name. The key only views the usage's characters, so they must outlive the table, as a
    // literal's do.
    entries()[entry.usage.substr(0, entry.usage.find(' '))] = entry;
}

}  // namespace

std::string Arguments::word()
{
    if (isEmpty())
        throw CommandFailure("an argument is missing");
    return words_[next_++];
}

std::vector<std::string> Arguments::rest()
{
    // Moves the cursor to the end, so that `run` finds no words left over.
    return {words_.begin() + static_cast<std::ptrdiff_t>(std::exchange(next_, words_.size())), words_.end()};
}

float Arguments::number()
{
    const std::string text = word();
    if (const auto value = parseFloat(text))
        return *value;
    throw CommandFailure("not a number: " + text);
}

int Arguments::integer()
{
    const std::string text = word();
    if (const auto value = parseInt(text))
        return *value;
    throw CommandFailure("not a whole number: " + text);
}

int Arguments::oneOf(const std::vector<std::string_view>& choices)
{
    const std::string text = word();
    const auto found = std::find(choices.begin(), choices.end(), text);
    if (found == choices.end())
        throw CommandFailure(fmt::format("{} is not one of {}", text, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

bool Arguments::take(std::string_view expected)
{
    const bool matches = !isEmpty() && words_[next_] == expected;
    next_ += matches;
    return matches;
}

Command::Command(std::string_view usage, std::string_view help, Action action)
{
    // Wrapped to answer with an empty string, so that actions and questions share one signature.
    addEntry({usage, help, [action](Playtest& playtest, Arguments& arguments) {
                  action(playtest, arguments);
                  return std::string();
              }});
}

Command::Command(std::string_view usage, std::string_view help, Question question)
{
    addEntry({usage, help, question});
}

std::string Command::run(Playtest& playtest, std::vector<std::string> words)
{
    Arguments arguments(std::move(words));
    const std::string name = arguments.word();
    const auto entry = entries().find(name);
    if (entry == entries().end())
        throw CommandFailure("unknown command " + name);

    std::string answer = entry->second.run(playtest, arguments);
    playtest.failOnFaults();
    // Only the command knows how many words it takes, so this comes after it has run and its
    // effects remain.
    if (!arguments.isEmpty())
        throw CommandFailure(fmt::format("too many arguments for {}", entry->second.usage));
    return answer;
}

std::string Command::helpText()
{
    std::string text = "Commands:\n";
    for (const auto& [name, entry] : entries())
        text += fmt::format("  {}\n      {}\n", entry.usage, entry.help);
    return text;
}

}  // namespace pellion
