#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Gives the scene an arena's light and sky whenever that arena is enabled.
class ArenaSettings final : public Behaviour {
public:
    /// `Flat` is the sky's colour from every side.
    enum class AmbientMode { Gradient, Flat };

    AmbientMode ambientMode = AmbientMode::Gradient;
    Color skyColour;
    Color equatorColour;
    Color floorColour;
    MaterialPtr skyBox;
    Color fogColour;
    float fogDensity = 0;  // per metre

private:
    void onEnable() override;
};

}  // namespace pellion
