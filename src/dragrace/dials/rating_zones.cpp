/*
 * Turns the needle's sweep over the tachometer into one rating event for each entry into a zone.
 * Each zone compares its arc with the needle's in the late update and raises the shared event on a
 * fresh overlap. The needle answers that event by blinding itself briefly, and a shift press
 * blinds the zones for longer.
 */
#include "dragrace/dials/rating_zones.h"

#include "core/global_strings_container.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/racers/gearbox.h"

namespace pellion {
namespace {

constexpr float needleBlindTime = 0.1f;  // seconds
constexpr float zoneBlindTime = 0.2f;

}  // namespace

bool DialArc::overlaps(const DialArc& other) const
{
    // `turn` carries the other arc's angles into this arc's frame. The low edge counts as inside
    // and the high edge does not: a needle without width at 30 degrees misses a zone of 0 to 30
    // and hits its neighbour of 30 to 60.
    const float turn = deltaAngle(object().localEuler().z, other.object().localEuler().z);
    return turn + other.high >= low && turn + other.low < high;
}

void TachometerNeedleScript::onCreate()
{
    m_Collider = object().get<DialArc>();
    NeedleTriggerAreaDuringShift::TachoGearShiftedEvent.add(
        *this, [this](CurrentShiftState state) { DisableCollider(state); });
}

void TachometerNeedleScript::DisableCollider(CurrentShiftState /*currentState*/)
{
    m_Collider->setEnabled(false);
    callAfter("EnableCollider", needleBlindTime, [this] { EnableCollider(); });
}

void NeedleTriggerAreaDuringShift::onEnable()
{
    m_Collider = object().get<DialArc>();
    whileEnabled(DragRaceController::ShiftPressedEvent, [this] { DisableCollider(); });
}

void NeedleTriggerAreaDuringShift::onStart()
{
    for (const auto& sibling : object().parent()->children()) {
        if (sibling->tag == GlobalStringsContainer::NEEDLETAG)
            needle_ = sibling->get<DialArc>();
    }
}

void NeedleTriggerAreaDuringShift::DisableCollider()
{
    if (!m_Collider)
        return;
    m_Collider->setEnabled(false);
    callAfter("EnableCollider", zoneBlindTime, [this] { EnableCollider(); });
}

void NeedleTriggerAreaDuringShift::EnableCollider()
{
    if (m_Collider)
        m_Collider->setEnabled(true);
}

void NeedleTriggerAreaDuringShift::onLateUpdate()
{
    if (!m_Collider || !needle_)
        return;
    // The overlap test ignores whether the arcs are enabled. A needle found inside a blinded zone
    // is therefore marked as held, and it must leave and come back to be rated. A blinded needle
    // is not marked, so it can still be rated once it wakes inside the zone.
    if (!m_Collider->overlaps(*needle_)) {
        holdsNeedle_ = false;
    } else if (!m_Collider->isEnabled()) {
        holdsNeedle_ = true;
    } else if (needle_->isEnabled() && !holdsNeedle_) {
        holdsNeedle_ = true;
        TachoGearShiftedEvent.raise(m_currentShiftState);
    }
}

void GearShiftingUIHandler::onEnable()
{
    whileEnabled(Gearbox::IdealGearToTranferEvent,
                 [this](float gear, float next, float previous) { UpdateGearUI(gear, next, previous); });
}

}  // namespace pellion
