#pragma once

#include "arena/loading/arena_resources.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Brings an arena into the scene. All that it makes goes with the scene.
class KestoArenaManager final : public Behaviour {
public:
    static inline Ref<KestoArenaManager> instance;

    ArenaResources resources;

    /// The geometry, the waypoint paths, the navigation mesh and the sky.
    void loadArena(const std::string& arenaKey);

    /// The path of one of an arena's resources: `kind` "sky" of arena "1" is "HVX/1/sky_1".
    static std::string resourcePath(const std::string& arenaKey, const std::string& kind);

private:
    void onCreate() override { instance = this; }
};

}  // namespace pellion
