#pragma once

#include "core/enumerations.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Something on the road that the player collects by riding through it.
class RoadPickup final : public Behaviour, public ContactListener {
public:
    static inline Event<RoadPickup&> OnPickupTriggerEvent;

    PickupToCollect type = PickupToCollect::NONE;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace pellion
