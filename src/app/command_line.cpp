/*
 * Binds the shared options to fields of the caller's `GameOptions`, so parsing writes into it
 * directly. The options keep references to that struct, which must outlive the parse, and a field
 * whose option is absent keeps the value it came with. A bad size is thrown as a CLI11 validation
 * error, for the parser to report.
 */
#include "app/command_line.h"

#include "engine/base/number_text.h"

#include <CLI/CLI.hpp>

namespace pellion {
namespace {

Pixels parseSize(std::string_view text)
{
    constexpr int smallest = 64;
    constexpr int largest = 8192;

    const auto cross = text.find('x');
    // A part without a readable number counts as 0, which the lower limit refuses. `1280x720`
    // gives 1280 and 720; `1280` has no cross, so its height is 0 and it is refused too.
    const int width = parseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest)
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, from 64 to 8192 each way");
    return {width, height};
}

}  // namespace

void addGameOptions(CLI::App& commandLine, GameOptions& options)
{
    commandLine.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });

    // An empty one would put the player's files at the root of the disk.
    const auto nonEmpty = [](const std::string& path) { return path.empty() ? "expected a folder" : ""; };
    commandLine.add_option("--save-dir", options.saveFolder, "The folder for the player's files")
        ->type_name("DIR")
        ->check(nonEmpty);
    commandLine.add_option("--config", options.configFile, "Ids, links and server addresses")->type_name("FILE");

    const auto setSize = [&options](const std::string& text) { options.window.size = parseSize(text); };
    commandLine
        .add_option_function<std::string>("--size", setSize, "The picture's size in pixels, by default 1280x720")
        ->type_name("WxH");
}

}  // namespace pellion
