#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Hides its object once, a while after its first frame.
class DisableObjectAfterTIme final : public Behaviour {
public:
    float timeToDisable = 1;  // scaled seconds

private:
    void onStart() override;
};

/// Hides its object a while after each time that it is enabled.
class DisableObjectAfterTime final : public Behaviour {
public:
    float disableObjectAfterSeconds = 5;  // scaled

private:
    void onEnable() override;
};

// Marks with no behaviour of their own.
class DestroyAfterLifeTime final : public Behaviour {};
class DisableAfterTime final : public Behaviour {};

}  // namespace pellion
