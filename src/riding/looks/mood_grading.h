#pragma once

#include "core/enumerations.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Once shown, copies the colour gradings on its object to the ride camera and to the shaking camera.
class EffectObject final : public Behaviour {
public:
    ModeType modeType = ModeType::SUNNY;

private:
    void onStart() override;
};

/// Shows the effect objects of the level's mood.
class EnableEffectBasedOnSelectedMode final : public Behaviour {
public:
    std::vector<Ref<EffectObject>> effectObjects;  // read up to the first empty entry

private:
    void onStart() override;
};

}  // namespace pellion
