#include "playtest/profile.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/scene/scene_manager.h"
#include "playtest/playtest.h"

namespace pellion {

void loadProfile(Playtest& playtest)
{
    // Once the consent screen has been answered, the splash screen does the loading.
    playtest.wait(0.1f);
    playtest.stepUntil(30, [] { return scenes().activeName() != GlobalStringsContainer::HOMESCENENAME; });
    const auto game = GlobalGameManager::Instance();
    if (game->gameStateController.isLoaded())
        return;
    const RoutineHandle loading = game->start(game->loadAllGameData());
    playtest.stepUntil(30, [&] { return !loading; });
}

}  // namespace pellion
