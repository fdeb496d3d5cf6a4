/*
 * Follows the device through a helper object. In every frame the attitude is written to the helper
 * and turned back by the calibration angle, and the real object then closes part of the gap to it.
 * Calibration runs as a routine and uses the angle that onUpdate last measured, so it needs an
 * update to have run before it.
 */
#include "devtools/prototypes/gyro_script.h"

#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

void GyroScript::onStart()
{
    _initialYAngle = object().euler().y;
    _rawGyroRotation = createObject("GyroRaw");
    _rawGyroRotation->setPosition(object().position());
    _rawGyroRotation->setRotation(object().rotation());
    start(calibrateSoon());
}

void GyroScript::onUpdate()
{
    SceneObject& raw = *_rawGyroRotation;
    raw.setRotation(fromEuler({90, 180, 0}) * input::attitude() * fromEuler({0, 0, 180}));
    // Measured before the correction below; taken after it, the next calibration would start from
    // an angle already corrected.
    _appliedGyroYAngle = raw.euler().y;
    raw.setRotation(angleAxis(-_calibrationYAngle, worldUp) * raw.rotation());
    object().setRotation(slerp(object().rotation(), raw.rotation(), _smoothing));
}

void GyroScript::SetEnabled(bool value)
{
    setEnabled(value);
    start(calibrate());
}

Routine GyroScript::calibrateSoon()
{
    co_await seconds(1);
    co_await calibrate();
}

Routine GyroScript::calibrate()
{
    // A second calibration in the same frame must not take the snap for the smoothing to return to.
    if (!std::exchange(isCalibrating_, true))
        _tempSmoothing = std::exchange(_smoothing, 1.0f);
    // If the object first faced 90 degrees and the device now reads 130, this is 40, and taking 40
    // off each reading gives 90 again.
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    // Smoothing stays at 1 until the next frame, so that an update can turn the object the whole
    // way at once instead of easing.
    co_await nextFrame();
    _smoothing = _tempSmoothing;
    isCalibrating_ = false;
}

}  // namespace pellion
