#pragma once

#include "app/game.h"

namespace CLI {
class App;
}

namespace pellion {

/// Adds the options that the game and the play-through runner share: --save-dir, --config and --size.
void addGameOptions(CLI::App& commandLine, GameOptions& options);

}  // namespace pellion
