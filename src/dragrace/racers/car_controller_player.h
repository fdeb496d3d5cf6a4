#pragma once

#include "dragrace/racers/racer.h"

namespace pellion {

class EnableBikeNitroDragRace;

/// The player's bike in a drag race. Shifting up and the nitro come through the race's buttons and their keys.
class CarControllerPlayer final : public Racer {
public:
    static inline Event<CarControllerPlayer& /*playercc*/> DragRacePlayerSpawnedEvent;
    static inline Event<> FinishLineTriggeredEvent;

    Ref<EnableBikeNitroDragRace> bikeNos;
    int speedResettedCount = 0;

    bool IsNitroOn() const { return isNitro; }
    Ref<CarInfo> GetCarInfo() const { return car; }

    // These three do nothing after the finish.
    void NextGear();
    void PreviousGear();
    void EnableNitro();

    void UpdateNos(bool isON) { isNitro = isON; }
    void DecreaseSpeed() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void waitForStart() override;
    void race() override;
    void finish() override;

    void showSpeed();
    void burnNitro();
};

}  // namespace pellion
