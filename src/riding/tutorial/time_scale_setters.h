#pragma once

#include "engine/scene/behaviour.h"

// For panels that freeze or thaw play by being shown.
namespace pellion {

class SetTimeScaleToOne final : public Behaviour {
private:
    void onEnable() override { Time::setScale(1); }
};

class SetTimeScaleToZero final : public Behaviour {
private:
    void onEnable() override { Time::setScale(0); }
};

}  // namespace pellion
