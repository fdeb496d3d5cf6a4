#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Once the rig has detached, sends the bike's sounds that are in no group to the engine group, and makes them 2D.
class SetEngineSoundsMixer final : public Behaviour {
    void onEnable() override;
    void routeSources();
};

}  // namespace pellion
