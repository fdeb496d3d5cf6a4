#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Fills in the result panel that it sits on, when that is shown.
class RideSummary final : public Behaviour {
public:
    float countingTime = 0.9f;  // seconds for a number to count up

private:
    void onStart() override;
};

}  // namespace pellion
