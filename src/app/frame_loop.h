#pragma once

namespace pellion {

class Game;

/// From now on SIGTERM, SIGINT and SIGHUP end `runFrames` as closing the window does.
void quitOnSignals();

/// Steps the game 60 times a second and shows it, until the player or the game quits.
void runFrames(Game& game);

}  // namespace pellion
