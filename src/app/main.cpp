/*
 * Turns the command line into `GameOptions`, runs one game with it, and reports an exception as
 * one line on standard error with exit code 1.
 */
#include "app/command_line.h"
#include "app/frame_loop.h"
#include "engine/audio/audio.h"
#include "engine/base/build_info.h"

#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv)
try {
    using namespace pellion;

    GameOptions options{.saveFolder = PersistentFolder::defaultPath(), .seed = std::random_device()()};

    CLI::App commandLine("Pellion: highway riding, drag races and a light-trail arena.", "pellion");
    addGameOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    commandLine.set_version_flag("--version", "Pellion " + std::string(buildVersion()));
    // Returns from `main` for `--help`, `--version` or a bad option, before a game is made.
    CLI11_PARSE(commandLine, argc, argv);

    // Installed before loading, so a signal that comes meanwhile ends `runFrames` before its first
    // frame.
    quitOnSignals();
    Game game(options);
    audio().openSpeakers();
    runFrames(game);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pellion: " << error.what() << '\n';
    return 1;
}
