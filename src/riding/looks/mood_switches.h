#pragma once

#include "engine/scene/behaviour.h"
#include "riding/looks/mood.h"

namespace pellion {

/// Hides its object whenever that is shown in another mood.
class ShowObjectInModeOnly final : public Behaviour {
public:
    ModeType modeType = ModeType::RAIN;

private:
    void onEnable() override
    {
        if (currentMood() != modeType)
            object().hide();
    }
};

/// Hides its object in sunshine.
class EnableObjectInSpecifiedMode final : public Behaviour {
private:
    void onStart() override
    {
        if (currentMood() == ModeType::SUNNY)
            object().hide();
    }
};

}  // namespace pellion
