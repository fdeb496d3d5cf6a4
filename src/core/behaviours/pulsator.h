#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class Tween;

/// Makes its object swell and shrink without end, from the moment it is enabled.
class Pulsator final : public Behaviour {
public:
    /// Replaces the pulse with one to `scale` that takes `pulsingFrequency` seconds each way.
    void pulseScale(float scale, float pulsingFrequency);

    /// Stops at the size that it has reached.
    void stopPulsing();

private:
    void onCreate() override;
    void onEnable() override;
    void startPulse(float scale, float halfPeriod);

    Ref<SceneObject> myTransfrom;  // what swells: its own object
    Ref<Tween> myTween;
};

}  // namespace pellion
