#pragma once

#include "core/enumerations.h"

namespace pellion {

class Fields;

/// How the player likes to ride.
struct ControllerSettings {
    Steering steering = Steering::BUTTONS;
    THROTTLE throttle = THROTTLE::AUTO;
    CONTROLLERTYPE controlType = CONTROLLERTYPE::TYPE1;
    bool detachBrakes = false;    // under tilt, the brake takes the free left slot
    bool invertControls = false;  // the pedals and the steering swap sides
    float sensitivity = 1;        // of the on-screen buttons

    /// Also resets the highway vehicle's input settings.
    void ResetToDefaults();

    void fields(Fields& field);
};

}  // namespace pellion
