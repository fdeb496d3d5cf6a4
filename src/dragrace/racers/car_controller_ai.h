#pragma once

#include "dragrace/racers/racer.h"

namespace pellion {

/// The opponent's bike. It is never in a lower gear than the player's, and races without nitro. A gear it took only
/// to keep up with the player is given back when the player changes down.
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

    int ownGear_ = 1;  // the highest gear that its own shift mark chose
};

}  // namespace pellion
