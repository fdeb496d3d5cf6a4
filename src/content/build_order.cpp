/*
 * Hands the scene templates to the scene manager one by one, so the sequence of calls is itself
 * the data.
 */
#include "content/build_order.h"

#include "content/arena/arena_scene.h"
#include "content/devtools/test_scenes.h"
#include "content/launch/launch_scenes.h"
#include "content/menu/menu_scene.h"
#include "content/ride/ride_scene.h"
#include "content/services/consent_screen.h"
#include "engine/base/build_info.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

void addScenesToBuild()
{
    // The consent screen goes on to the scene that follows it here.
    scenes().addToBuild(userConsentScene());
    scenes().addToBuild(splashScene());
    scenes().addToBuild(mainMenuScene());
    scenes().addToBuild(loadingScene());
    scenes().addToBuild(rideScene());
    scenes().addToBuild(arenaScene());

    // The development scenes come after the six of the game, so those keep the same places in both
    // kinds of build.
    if (isDevelopmentBuild()) {
        scenes().addToBuild(carSelectScene());
        scenes().addToBuild(demoScene());
        scenes().addToBuild(probesScene());
    }
}

}  // namespace pellion
