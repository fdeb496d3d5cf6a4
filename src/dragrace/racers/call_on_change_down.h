#pragma once

#include "dragrace/flow/drag_race_controller.h"

#include <utility>

namespace pellion {

/// Raises its event in each frame in which the player's bike has come down a gear since the frame before.
class CallOnChangeDown final : public Behaviour {
public:
    Event<> changedDown;

private:
    void onUpdate() override
    {
        const DragRaceController& race = *DragRaceController::instance;
        if (!race.m_Gearbox)
            return;
        const int gear = race.GetPlayerCurrentGear();
        if (gear < std::exchange(lastGear_, gear))
            changedDown.raise();
    }

    int lastGear_ = 1;
};

}  // namespace pellion
