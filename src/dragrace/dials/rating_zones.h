#pragma once

#include "dragrace/current_shift_state.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// A slice of a dial, which turns with its object. It is to the dial what a collider is to the road.
class DialArc final : public Component {
public:
    float low;  // degrees about z
    float high;

    explicit DialArc(float lowAngle = 0, float highAngle = 0) : low(lowAngle), high(highAngle) {}

    /// Whether either is enabled or not. Of two arcs that share an edge, only one holds an arc without width.
    bool overlaps(const DialArc& other) const;
};

/// On the rev needle, beside its `DialArc`. After each rating the needle rates nothing for a moment.
class TachometerNeedleScript final : public Behaviour {
public:
    Ref<DialArc> m_Collider;

    void DisableCollider(CurrentShiftState currentState);
    void EnableCollider() { m_Collider->setEnabled(true); }

private:
    void onCreate() override;
};

/// One rating's zone on the tachometer, beside its `DialArc`; the needle is a sibling. It reports each entry once.
class NeedleTriggerAreaDuringShift final : public Behaviour {
public:
    static inline Event<CurrentShiftState /*shiftState*/> TachoGearShiftedEvent;

    CurrentShiftState m_currentShiftState = CurrentShiftState::EARLY;
    Ref<DialArc> m_Collider;

    /// For the moment after a press, so that the needle's last swing in one gear does not rate the next shift.
    void DisableCollider();
    void EnableCollider();

private:
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;

    Ref<DialArc> needle_;
    bool holdsNeedle_ = false;
};

/// Hears the gearbox's reports, and has nothing to show for them yet.
class GearShiftingUIHandler final : public Behaviour {
public:
    void UpdateGearUI(float /*gearNumber*/, float /*nextGearNumber*/, float /*prevGearNum*/) {}

private:
    void onEnable() override;
};

class TachometerShiftTrigger final : public Component {};

}  // namespace pellion
