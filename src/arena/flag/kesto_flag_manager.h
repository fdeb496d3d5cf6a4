#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Places the match's one flag, and knows whether somebody carries it. The players' names are not used.
class KestoFlagManager final : public Behaviour {
public:
    static inline Ref<KestoFlagManager> instance;

    Template flagTemplate;

    Ref<SceneObject> currentFlag;  // hidden while it is carried
    bool isFlagCaught = false;
    Ref<SceneObject> SpawningPoint;  // the waypoint on which it was placed

    /// Replaces the flag by a new one, on a random waypoint or on the first of its path.
    void spawnFlag(bool randomPos);
    /// Only the first touch of a free flag counts.
    void flagCaught(bool isPlayer, const std::string& playerName = {});
    void flagDropped(Vec3 dropPosition, bool isPlayer, const std::string& playerName = {});
    void goalScoredDestroyFlag();

    /// A drop that takes a frame and leaves the guide arrow alone.
    Routine SpawnFlagAfterDelay(Vec3 dropPosition, bool isPlayer, std::string playerName = {});

private:
    void onCreate() override { instance = this; }

    void markFlag();
    void showDroppedFlag(bool isPlayer);
};

}  // namespace pellion
