/*
 * Runs one script against an offscreen game and answers with the exit code: 0 if the script passed
 * and no faults were recorded, otherwise 1. Options are read first, then a save folder is settled,
 * and only then is the game built.
 */
#include "app/command_line.h"
#include "engine/base/fault.h"
#include "playtest/command.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

/// An empty save folder that is deleted afterwards, so that a play-through never touches a player's own.
struct ScratchFolder {
    // mkdtemp replaces the six X's in place, so afterwards this is the folder's real name.
    std::string path = (std::filesystem::temp_directory_path() / "pellion-XXXXXX").string();

    ScratchFolder()
    {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make " + path);
    }

    ~ScratchFolder()
    {
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

int main(int argc, char** argv)
try {
    using namespace pellion;

    // A fixed seed makes runs repeatable unless --seed gives another.
    GameOptions options{.seed = 1};
    options.window.offscreen = true;
    std::string script;

    CLI::App commandLine("Plays Pellion from a script, without a window or sound.", "playtest");
    addGameOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "For the random generators");
    commandLine.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    commandLine.footer(Command::helpText());
    CLI11_PARSE(commandLine, argc, argv);

    // Declared outside the block below, so the folder outlives the game that saves into it.
    std::optional<ScratchFolder> scratch;
    if (options.saveFolder.empty())
        options.saveFolder = scratch.emplace().path;

    // The block destroys the game before the faults are taken, so those from its shutdown count
    // too.
    bool passed = false;
    {
        Playtest playtest(options);
        passed = runScript(playtest, script);
    }
    return passed && takeFaults().empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
