#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class NavigationAgent;

/// Brakes an AI rider short of a trail in its way until that has faded. It is slow to notice the player's, so
/// cutting across its nose is what kills it.
class TrailWariness final : public Behaviour {
public:
    float reactionTime = 0.9f;  // seconds for which a block of the player's goes unseen
    float braking = 25;         // m/s²
    float gap = 3.2f;           // metres from its middle to the trail, when it has stopped
    float laneWidth = 3;        // metres

private:
    void onCreate() override;
    void onUpdate() override;

    float freeWay(float reach) const;

    Ref<NavigationAgent> agent_;
};

}  // namespace pellion
