/*
 * Draws, saves, times and checks the pictures of a running game, on the orders of a play-through
 * script. The table at the end ties the words of a command to a function, which takes what it
 * needs from the arguments, acts on the game and throws CommandFailure when it cannot. Drawing and
 * stepping are separate acts: a picture can be drawn without moving the game on, while measuring
 * does both for every frame that it counts.
 */
#include "engine/base/number_text.h"
#include "engine/render/gpu/device.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "playtest/command.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace pellion {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's list keeps its order. The list must hold at least one value.
// Of 150 values it picks index 149 * 99 / 100 = 147, which passes over the two largest.
double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * 99 / 100];
}

double residentMegabytes()
{
    double pages = 0;
    double residentPages = 0;
    // The counts are in pages: first the whole size, read only to get past it, then the resident
    // part.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void drawAndFinish(Game& game)
{
    game.draw();
    game.window().finish();
}

// Takes no step, so the picture shows the state in which the previous command left the game.
void shot(Playtest& playtest, Arguments& arguments)
{
    const std::string path = arguments.word();
    playtest.game().draw();
    if (!playtest.game().window().readPicture().savePng(path))
        throw CommandFailure("cannot write " + path);
}

std::string measure(Playtest& playtest, Arguments& arguments)
{
    // Sixty frames to the second, so 2.5 gives 150. Even 0 gives one frame, because the
    // percentiles and averages below need one.
    const long frames = std::max(std::lround(arguments.number() * 60.0), 1L);
    std::vector<double> frameTimes;
    std::vector<double> logicTimes;
    std::vector<double> gameTimes;  // the same, less the autopilot's thinking
    double drawCalls = 0;
    double triangles = 0;

    // Nothing has been drawn on the way here, so the first picture pays for what a player's earlier ones would have.
    drawAndFinish(playtest.game());

    // Started after that first picture, so that its cost stays out of the frame rate.
    const auto began = Clock::now();
    for (long frame = 0; frame < frames; ++frame) {
        const auto frameBegan = Clock::now();
        playtest.step();
        logicTimes.push_back(millisecondsSince(frameBegan));
        gameTimes.push_back(playtest.gameStepMilliseconds());
        drawAndFinish(playtest.game());
        // Counted from the same start as the logic time, so it covers the step, the drawing and
        // the wait for it.
        frameTimes.push_back(millisecondsSince(frameBegan));
        drawCalls += gpu::statistics().drawCalls;
        triangles += gpu::statistics().triangles;
    }

    const auto count = static_cast<double>(frames);
    // For example, 150 frames in 3000 ms make 1000 * 150 / 3000 = 50.0 fps.
    return fmt::format(
        R"({{"fps":{:.1f},"frameMsP99":{:.2f},"logicMsP99":{:.3f},"gameMsP99":{:.3f},"drawCalls":{:.0f},"triangles":{:.0f},"rssMb":{:.1f}}})",
        1000 * count / millisecondsSince(began), percentile99(frameTimes), percentile99(logicTimes),
        percentile99(gameTimes), drawCalls / count, triangles / count, residentMegabytes());
}

/// A widget reads its picture only when it is first drawn, so a wrong name would otherwise go unnoticed.
void findPictures(Playtest&, Arguments&)
{
    scenes().visit(Search::IncludeHidden, [](SceneObject& object) {
        for (const auto& image : object.getAll<ui::Image>()) {
            if (image->sprite && !image->sprite.texture())
                throw CommandFailure(object.describe() + " names a missing picture: " + image->sprite.resource());
        }
        return true;
    });
}

/// As a player dragging the window's corner: the picture takes the new size from the next frame on.
void resize(Playtest& playtest, Arguments& arguments)
{
    const std::string text = arguments.word();
    const auto cross = text.find('x');
    // In "1280x720" the cross is at 4, which leaves "1280" and "720". A missing cross or an
    // unreadable number becomes 0, and the check below refuses it.
    const Pixels size{parseInt(text.substr(0, cross)).value_or(0),
                      cross == text.npos ? 0 : parseInt(text.substr(cross + 1)).value_or(0)};
    if (std::min(size.x, size.y) < 1)
        throw CommandFailure("expected a size such as 1280x720");
    playtest.game().window().resize(size);
    playtest.step();
}

std::string timed(Playtest& playtest, Arguments& arguments)
{
    // A failure of the inner command passes straight through, and then no time is answered.
    const auto began = Clock::now();
    Command::run(playtest, arguments.rest());
    return fmt::format("{:.1f}", millisecondsSince(began));
}

const Command commands[] = {
    {"draw", "Draws the frame and keeps no picture",
     [](Playtest& playtest, Arguments&) { drawAndFinish(playtest.game()); }},
    {"find-pictures", "Fails if any widget, hidden or not, names a picture that is not there", findPictures},
    {"timed COMMAND...", "Runs the command and answers the milliseconds that it took", timed},
    {"shot FILE.png", "Draws the frame", shot},
    {"resize WxH", "Gives the window another size in pixels, as a player's drag would", resize},
    {"measure SECONDS", "Draws every frame, waiting for it to finish; draws and triangles are averages", measure},
};

}  // namespace
}  // namespace pellion
