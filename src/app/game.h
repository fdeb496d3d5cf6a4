#pragma once

#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/storage/persistent_folder.h"

#include <cstdint>

namespace pellion {

struct GameOptions {
    std::string saveFolder;
    std::string configFile;  // the shipped one when empty
    std::uint64_t seed = 0;
    WindowOptions window{.title = "Pellion", .icon = "ui/window_icon"};
};

/// One run of the game, from its first scene to its quit. Whoever owns it steps the world and asks for pictures.
class Game {
public:
    /// Throws a `std::runtime_error` with one line for the player when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();

    PersistentFolder& saveFolder() { return saveFolder_; }
    Window& window() { return window_; }

    /// Draws the world as it stands, without presenting it.
    void draw();

private:
    PersistentFolder saveFolder_;
    Window window_;
    World world_;
};

}  // namespace pellion
