/*
 * Builds a run in the order of the members: the save folder, then the checks, the window and the
 * world, and last the first scene. A failed check therefore throws before a window opens.
 */
#include "app/game.h"

#include "content/build_order.h"
#include "core/configuration.h"
#include "engine/base/data_folder.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"

#include <filesystem>

namespace pellion {
namespace {

/// Finds what is wrong before a window is worth opening.
const WindowOptions& checked(const GameOptions& options, const PersistentFolder& saveFolder)
{
    // With an error code, a filesystem failure yields false instead of throwing, so the player
    // gets the line below.
    std::error_code ignored;
    if (!std::filesystem::is_directory(dataPath("models"), ignored))
        throw std::runtime_error("the game's data is missing from " + dataFolder());
    if (saveFolder.isHeldByAnotherCopy())
        throw std::runtime_error("another copy of the game is already running on " + saveFolder.path());
    if (!options.configFile.empty())
        loadConfiguration(options.configFile);
    return options.window;
}

}  // namespace

Game::Game(const GameOptions& options) : saveFolder_(options.saveFolder), window_(checked(options, saveFolder_))
{
    seedRandom(options.seed);
    addScenesToBuild();
    scenes().load(0);
}

Game::~Game()
{
    // This body runs before the members are destroyed, so the world quits while the window and the
    // save folder still exist.
    world_.quit();
}

void Game::draw()
{
    guarded(world_, "drawing", [this] { drawFrame(window_); });
}

}  // namespace pellion
