#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class MV_TrafficCar;

/// Honks and flashes an oncoming car's headlights while the player is in its way.
/// Add it before the `MV_TrafficCar`, whose first frame then has the last word on the headlights.
class TrafficCarDipper final : public Behaviour, public ContactListener {
public:
    bool dipperOn = false;

private:
    void onStart() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isOncoming() const;
    Routine flash();
    void stopFlashing();

    Ref<MV_TrafficCar> car_;
};

}  // namespace pellion
