#pragma once

#include "dragrace/racers/racer.h"

namespace pellion {

/// The opponent's bike. It is never in a lower gear than the player's, and races without nitro.
class CarControllerAI final : public Racer {
public:
    static inline Event<CarControllerAI& /*playercc*/> DragRaceOpponentSpawnedEvent;
    static inline Event<> FinishLineTriggeredEvent;

    int randomNitroChance = 90;  // the draws from 0 to 99 above this fire it
    float nitroTime = 1;         // seconds

    void ChangeGear();
    void CheckNextGear();
    void RandomNitroChance();

private:
    void onStart() override;

    void race() override;
    void finish() override;
};

}  // namespace pellion
