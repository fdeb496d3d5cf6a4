#include "content/build_order.h"

#include "engine/scene/scene_manager.h"

namespace pellion {

void addScenesToBuild()
{
    // The consent screen goes on to the scene that follows it here.
    scenes().addToBuild({"UserConsent", [](SceneObject&) {}});
}

}  // namespace pellion
