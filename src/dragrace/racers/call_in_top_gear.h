#pragma once

#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/gearbox.h"

namespace pellion {

/// Raises its event in each frame in which the player's bike is in top gear.
class CallInTopGear final : public Behaviour {
public:
    Event<> reached;

private:
    void onUpdate() override
    {
        if (DragRaceController::instance->GetPlayerCurrentGear() == Gearbox::MAX_TRANSFER)
            reached.raise();
    }
};

}  // namespace pellion
