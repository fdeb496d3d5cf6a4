/*
 * Reads commands from a file or from standard input, splits each line into words, hands them to
 * Command::run and prints how it went. A file ends at its first failure, while typed lines carry
 * on after one. Included scripts pass through the same runFile, but without an answer for each
 * line. Whatever the outcome, the game is then told to quit and checked for faults.
 */
#include "playtest/script.h"

#include "playtest/command.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace pellion {
namespace {

std::filesystem::path currentFolder;  // of the script that is running

/// Splits as a shell does: quotes group words, a backslash takes the next character as it is, # starts a comment.
std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // Only at the start of a word: a#b stays one word.
        if (!inWord && letter == '#')
            break;
        // Opens a word at its first character, even a quote, so that an empty pair of quotes gives
        // an empty word.
        if (!std::exchange(inWord, true))
            words.emplace_back();

        // Within single quotes, and as the last character of a line, a backslash is an ordinary
        // letter.
        if (letter == '\\' && quote != '\'' && i + 1 < line.size())
            words.back() += line[++i];
        else if (quote ? letter == quote : letter == '"' || letter == '\'')
            quote = quote ? '\0' : letter;
        else
            words.back() += letter;
    }
    if (quote)
        throw CommandFailure("a quote is not closed");
    return words;
}

void answer(std::string line)
{
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::cout << line << std::endl;
}

/// Replaces $1 to $9.
std::string withParameters(std::string line, const std::vector<std::string>& parameters)
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string mark = fmt::format("${}", i + 1);
        // The search resumes after the inserted text, or a parameter that holds its own mark would
        // be replaced forever. This happens before the line is split, so a parameter with spaces
        // becomes several words unless the script quotes its mark.
        for (auto at = line.find(mark); at != line.npos; at = line.find(mark, at + parameters[i].size()))
            line.replace(at, mark.size(), parameters[i]);
    }
    return line;
}

/// Stops at the first failure, and adds to its reason where that was.
void runFile(Playtest& playtest, const std::filesystem::path& path, const std::vector<std::string>& parameters,
             bool answersEach)
{
    std::ifstream file(path);
    // A directory can open as a stream without an error, so it is asked about separately.
    if (!file || std::filesystem::is_directory(path))
        throw CommandFailure("cannot read " + path.string());

    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        try {
            const auto words = splitWords(withParameters(line, parameters));
            if (words.empty())
                continue;
            // Set anew before each command, because an included script leaves its own folder here.
            currentFolder = path.parent_path();
            const std::string result = Command::run(playtest, words);
            if (answersEach)
                answer(result.empty() ? "ok" : "ok " + result);
        } catch (const std::exception& failure) {
            // Each level of include adds its place, so a failure in an inner script ends with the
            // inner line and then the outer one.
            throw CommandFailure(fmt::format("{} ({}:{})", failure.what(), path.filename().string(), lineNumber));
        }
    }
}

bool attempt(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        answer(std::string("FAIL ") + failure.what());
        return false;
    }
}

bool runTyped(Playtest& playtest)
{
    bool passed = true;
    for (std::string line; std::getline(std::cin, line);) {
        // The call is made whatever passed holds, and one failure keeps passed false to the end.
        passed &= attempt([&] {
            const auto words = splitWords(line);
            if (words.empty())
                return;
            // Typed includes are found from the working directory.
            currentFolder.clear();
            const std::string result = Command::run(playtest, words);
            answer(result.empty() ? "ok" : "ok " + result);
        });
    }
    return passed;
}

void include(Playtest& playtest, Arguments& arguments)
{
    const auto path = currentFolder / arguments.word();
    runFile(playtest, path, arguments.rest(), false);
}

const Command includeCommand("include FILE [WORD...]", "Runs another script, with the words for its $1, $2 ...",
                             include);

}  // namespace

bool runScript(Playtest& playtest, const std::string& path)
{
    const bool passed = path == "-" ? runTyped(playtest) : attempt([&] { runFile(playtest, path, {}, true); });
    playtest.quit();
    // The check stands first, so that faults are reported even after a failed script.
    return attempt([&] { playtest.failOnFaults(); }) && passed;
}

}  // namespace pellion
