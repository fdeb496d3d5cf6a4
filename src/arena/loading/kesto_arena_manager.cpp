/*
 * Builds an arena from its key: three templates are placed in the scene and the sky is set. A
 * missing template throws and stops the loading there, while a missing sky only leaves the
 * atmosphere without one.
 */
#include "arena/loading/kesto_arena_manager.h"

#include "engine/render/atmosphere.h"

namespace pellion {

void KestoArenaManager::loadArena(const std::string& arenaKey)
{
    const SceneObject& arena = instantiate(resources.templateAt(resourcePath(arenaKey, "arena")));
    instantiate(resources.templateAt(resourcePath(arenaKey, "waypoints")));
    // Takes the arena's position and rotation, so that the mesh lies on the geometry it belongs
    // to.
    instantiate(resources.templateAt(resourcePath(arenaKey, "navmesh")), arena.position(), arena.rotation());

    const MaterialPtr sky = resources.findMaterial(resourcePath(arenaKey, "sky"));
    // A copy, so that changes made to the sky during play do not reach the loaded material.
    atmosphere().sky = sky ? sky->copy() : nullptr;
}

std::string KestoArenaManager::resourcePath(const std::string& arenaKey, const std::string& kind)
{
    return "HVX/" + arenaKey + "/" + kind + "_" + arenaKey;
}

}  // namespace pellion
