#pragma once

#include "engine/scene/behaviour.h"

// Two ways to shake the view when the player bumps into a car. Each plays the designer tween on its own object.
namespace pellion {

class Camera;
class DesignerTween;

/// On the ride camera itself.
class ShakeCameraOnPlayerHit final : public Behaviour {
public:
    void ShakeCamera();

private:
    void onEnable() override;
    void onStart() override;

    Ref<DesignerTween> shake_;
};

/// On a child of the ride camera with a camera of its own, which takes over for the length of the shake.
class ShakyCameraScript final : public Behaviour {
public:
    void ShakeCamera();
    void EnableShakyCamComponent(bool enable);
    void ResetCamComponents() { EnableShakyCamComponent(false); }

private:
    void onEnable() override;
    void onStart() override;

    Ref<DesignerTween> shake_;
    Ref<Camera> shakyCamComponent_;
    Ref<Camera> originalCamComponent_;
};

}  // namespace pellion
