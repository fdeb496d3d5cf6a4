/*
 * Prepares the scene in the order its parts depend on: arena, map image, bike, camera and, once a
 * frame has ended, the HUD and the match.
 */
#include "arena/match/match_setup.h"

#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/loading/kesto_arena_manager.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "core/catalogues/level_factory.h"
#include "engine/ui/image.h"

namespace pellion {

void MatchSetup::onStart()
{
    KestoGameManager& match = *KestoGameManager::instance;
    const std::string arenaKey = match.levelModelController->getLevelArenaId();
    // Loaded before the spawn below, which needs the arena in place.
    KestoArenaManager::instance->loadArena(arenaKey);
    mapImage->sprite = ui::Sprite(KestoArenaManager::resourcePath(arenaKey, "map"));

    PlayerSpawnManager& spawner = *PlayerSpawnManager::instance;
    spawner.spawnThePlayer();
    // startLevel needs this, for the player script in the tutorial and for the mini-map's target.
    match.player = spawner.player->object();
    spawner.setCameraInititalPosition();

    Time::setScale(1);  // the opening gift grows in scaled time
    start(startMatch());
}

Routine MatchSetup::startMatch()
{
    co_await endOfFrame();  // the message panels hide themselves in their first frame
    KestoGamePlayUIManager::instance->startUI();
    KestoGameManager::instance->startLevel();
}

}  // namespace pellion
