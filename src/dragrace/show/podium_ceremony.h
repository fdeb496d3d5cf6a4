#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Stages the podium when it is shown: the winner goes on the top step, each result panel beside its own rider, and
/// both riders act the outcome.
class PodiumCeremony final : public Behaviour {
public:
    struct Step {
        Ref<SceneObject> stand;
        Ref<SceneObject> panelPlace;
    };

    Step winner;
    Step loser;
    Ref<SceneObject> celebration;  // shown when the player has won

private:
    void onEnable() override;
};

}  // namespace pellion
