#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "playtest/autopilot.h"

namespace pellion {
namespace {

/// Holds the needle in the green for the start, shifts in the green, and fires the nitro in third gear.
class RaceAutopilot final : public Autopilot {
    void drive(HeldKeys& keys) override
    {
        const auto race = DragRaceController::instance;
        if (!race || race->m_PlayerController->isFinished)
            return;
        const bool isInTheGreen = race->GetCurrentShiftState() == CurrentShiftState::PERFECT;
        const bool mayTap = std::lround(Time::sinceSceneLoad() / Time::step) % 2 == 0;
        const float revs = race->m_PlayerController->GetCurrentSpeed() / race->m_Gearbox->maxTransferSpeed;

        if (Time::scale() == 0) {
            if (Time::frame() % 2 == 0)
                keys.insert("Return");
        } else if (!race->raceStarted) {
            if (revs < shiftRevs)
                keys.insert("W");
            if (isInTheGreen && race->count == 0 && mayTap)
                keys.insert("Return");
        } else {
            if (race->GetCurrentShiftState() != CurrentShiftState::EARLY && revs >= shiftRevs && mayTap)
                keys.insert("Up");
            if (race->GetPlayerCurrentGear() >= 3)
                keys.insert("Left Shift");
        }
    }

    static constexpr float shiftRevs = 0.89f;  // of the gear's top speed
};

const AutopilotEntry<RaceAutopilot> raceAutopilot;

}  // namespace
}  // namespace pellion
