#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Turns its object as the device turns. A second after the start, the way that the device faces becomes the way
/// that the object faced at first.
class GyroScript final : public Behaviour {
public:
    float _smoothing = 0.1f;  // share of the turn covered in a frame

    /// Also calibrates anew.
    void SetEnabled(bool value);

private:
    void onStart() override;
    void onUpdate() override;

    Routine calibrateSoon();
    Routine calibrate();

    // Degrees.
    float _initialYAngle = 0;
    float _appliedGyroYAngle = 0;
    float _calibrationYAngle = 0;

    Ref<SceneObject> _rawGyroRotation;
    float _tempSmoothing = 0;
    bool isCalibrating_ = false;
};

}  // namespace pellion
