#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Keeps its object upright and facing down the road, whatever its parent does.
class StayVertical final : public Behaviour {
private:
    void onLateUpdate() override;
};

/// Moves its object under the handlebar of the scene's bike, if there is one.
class AttachToHandlebar final : public Behaviour {
private:
    void onStart() override;
};

}  // namespace pellion
