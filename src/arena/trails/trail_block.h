#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class KestoAiVehicle;

/// Tells whose trail a block belongs to.
class SmallTrailBlock final : public Behaviour {
public:
    Ref<KestoAiVehicle> kestoAiVehicle;  // empty for the player's
};

/// Switches its block off again, which returns it to the pool.
class TrailCollider final : public Behaviour {
public:
    static constexpr float usualLife = 3;  // seconds

    float destroyAfter = usualLife;

    /// Seconds since the block was laid.
    float age() const { return static_cast<float>(Time::now() - laidAt_); }

private:
    void onEnable() override;
    Routine expire();

    double laidAt_ = 0;
};

}  // namespace pellion
