#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Places the goal, which stands for as long as the flag is carried.
class KestoGoalManager final : public Behaviour {
public:
    static inline Ref<KestoGoalManager> instance;

    Template goalTemplate;

    Ref<SceneObject> currentGoal;

    /// Does nothing while there is one.
    void spawnRandomGoal();
    /// Removes the goal, if there is one.
    void OnFlagDropped();
    void goalScored(bool isPlayer, const std::string& playerName = {});

private:
    void onCreate() override { instance = this; }
};

}  // namespace pellion
