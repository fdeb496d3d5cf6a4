#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Keeps opening portals somewhere ahead of the player's bike.
class PortalHandler final : public Behaviour {
public:
    static constexpr float height = 5.072f;  // metres from the floor to a portal's middle

    Template PortalsTemplate;
    float MinTimeToEnable = 3;  // seconds between two portals: anything between these two
    float MaxTimeToEnable = 1;

    Vec3 pos{0};  // of the last portal

private:
    void onStart() override;
    Routine openPortals();
    void openPortalAheadOf(const SceneObject& bike);
};

/// A portal flickers into being and closes a few seconds later.
class PortalScript final : public Behaviour {
public:
    Ref<SceneObject> Holo;

private:
    void onStart() override;
    Routine blink();
};

}  // namespace pellion
