/*
 * Loads the gameplay scene in the background and holds its activation until released_ is set.
 * Space may come before or after the load ends: the routine and the key both go through
 * LoadGameplayScene.
 */
#include "menus/launch/load_gameplay_async.h"

#include "core/global_strings_container.h"
#include "engine/input/input.h"

namespace pellion {

void LoadGameplayAsync::onCreate()
{
    if (!instance)
        instance = *this;
    object().keepAcrossScenes();
}

Routine LoadGameplayAsync::loadBeside()
{
    async = scenes().loadInBackground(GlobalStringsContainer::GAMEPLAY, LoadMode::Add);
    while (!async->isDone) {
        // Passed on every frame, because the release can come at any time during the load.
        async->allowActivation = released_;
        co_await nextFrame();
    }
    // Set before the call below, which looks the scene up by this name.
    newlyLoadedScene = GlobalStringsContainer::GAMEPLAY;
    LoadGameplayScene();
}

void LoadGameplayAsync::onUpdate()
{
    if (input::keyPressed("Space"))
        LoadGameplayScene();
}

void LoadGameplayAsync::LoadGameplayScene()
{
    released_ = true;
    if (scenes().isLoaded(newlyLoadedScene))
        scenes().setActive(newlyLoadedScene);
}

}  // namespace pellion
