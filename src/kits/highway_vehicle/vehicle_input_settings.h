#pragma once

#include <string>
#include <string_view>

namespace pellion {

/// How the player's vehicle is steered. One set for the whole run; it keeps whatever was last written.
struct VehicleInputSettings {
    /// `Mobile` listens to the on-screen buttons alone; `Custom` leaves the inputs to whoever writes them.
    enum class ControllerType { Keyboard, Mobile, Custom };
    enum class MobileController { TouchScreen, Gyro };

    static constexpr float standardSensitivity = 250;

    ControllerType controllerType = ControllerType::Keyboard;
    MobileController mobileController = MobileController::TouchScreen;
    float buttonSensitivity = standardSensitivity;  // rise of a pressed button's input, per second
    float buttonGravity = 20;                       // fall of a released one's, per second
    float gyroSensitivity = 2.5f;                   // steering per g of sideways tilt
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    static VehicleInputSettings& instance();

    bool steersByTilt() const { return mobileController == MobileController::Gyro; }

    /// -1, 0 or 1 from the arrow keys and WASD, for either of the two axis names.
    float keyboardAxis(std::string_view name) const;
};

}  // namespace pellion
