#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Stays far ahead of the player, as the low sun does.
class EveningFlareScript final : public Behaviour {
public:
    static constexpr float distance = 505;  // metres

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<SceneObject> player_;
};

/// Stays ahead of the player, at the x and y that it had when the player spawned.
class ChangeObjectPositionAlongWithPlayer final : public Behaviour {
public:
    Vec3 offset{0, 0, 405};  // only z counts

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<SceneObject> player_;
    Vec3 pos{0};
};

/// Keeps level with the main camera along the road, whichever camera that is: for backdrops, weather and barriers.
class TravelWithCamera final : public Behaviour {
public:
    float lead = 0;                // metres ahead of the camera
    bool followsSideways = false;  // takes the camera's x too
    bool followsAlong = true;

    TravelWithCamera();

private:
    void onLateUpdate() override;
};

}  // namespace pellion
