#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class DesignerTween;
namespace ui {
class Text;
}

/// Five gears, whose top speeds are the race's.
class Gearbox final : public Behaviour {
public:
    static constexpr int MAX_TRANSFER = 5;

    /// From the player's gearbox below top gear: six times this gear's share of the next one's top speed, the next
    /// gear's top speed, and this one's.
    static inline Event<float /*gearIndex*/, float /*nextTransferVal*/, float /*prevTransferVal*/>
        IdealGearToTranferEvent;

    Ref<ui::Text> transferText;
    Ref<DesignerTween> transferTextAnimation;
    int currentTransfer = 1;
    float maxTransferSpeed = 0;  // km/h
    bool isPlayer = false;
    bool isShifting = false;

    void NextTransfer();
    void PreviousTransfer();
    /// Below top gear only.
    float NextTransferSpeed() const;
    bool GetCurrentShiftStatus() const { return isPlayer && isShifting; }
    int GetTotalGears() const { return MAX_TRANSFER; }
    /// Whether the next change is the last.
    bool IsMaxGear() const { return currentTransfer == MAX_TRANSFER - 1; }
    void SetIsPlayer(bool player) { isPlayer = player; }
    void UpdateTransferText();
    void CalculateTransferValues();

private:
    void onStart() override;
};

}  // namespace pellion
