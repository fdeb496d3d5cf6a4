/*
 * Turns input events into calls on controls. A pointer that is down has a Grip in grips_, a key
 * that is down an entry in keysDown_; both name the control that they hold through a Ref, which is
 * empty when they hold none. A press adds a holder to its control and release takes it off again,
 * and a click waits until no holder is left. Listeners run in the midst of this, so a Ref is
 * emptied before its control is told.
 */
#include "engine/ui/input_router.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/survey.h"

#include <algorithm>
#include <utility>

namespace pellion::ui {

namespace {

constexpr float dragThreshold = 12;  // canvas units; a finger never lands quite still

bool hasKey(const Button& button, const std::string& key)
{
    return std::ranges::any_of(button.keys, [&key](const std::string& own) { return input::canonicalKey(own) == key; });
}

}  // namespace

void InputRouter::route(const std::vector<input::InputEvent>& events)
{
    // Done once, ahead of the batch. A control that stops answering midway is caught by the
    // answers() checks before a click.
    letGoOfUnusable();
    for (const input::InputEvent& event : events)
        std::visit([this](const auto& details) { handle(details); }, event);
}

void InputRouter::handle(const input::PointerEvent& event)
{
    using Action = input::PointerEvent::Action;

    // A script's tap comes with no move before it, and leaves no mouse hovering.
    if (event.id != input::mouse)
        hoverPoint_.reset();
    else if (event.action == Action::Move)
        hoverPoint_ = event.position;

    // A Down alone creates a grip, so the moves of a hovering mouse find none and end here.
    if (event.action == Action::Down) {
        pointerDown(grips_[event.id], event.position);
    } else if (const auto grip = grips_.find(event.id); grip != grips_.end()) {
        // An Up moves the grip first too, so the last stretch of a drag is reported before the
        // drag ends.
        pointerMoved(grip->second, event.position);
        if (event.action == Action::Up) {
            pointerUp(grip->second);
            grips_.erase(grip);
        }
    }
}

void InputRouter::pointerDown(Grip& grip, Vec2 position)
{
    Control* control = Survey().controlAt(position);
    // A control that doesn't answer is still noted as landedOn, though never pressed, so that a
    // drag from it can reach a control further out.
    grip = {position, position, control};
    for (Control* outer = control; outer; outer = outer->outer()) {
        if (outer->answers())
            outer->touched();
    }
    if (control && control->answers()) {
        grip.pressed = control;
        control->addHolder({position});
    }
}

void InputRouter::pointerMoved(Grip& grip, Vec2 position)
{
    // The delta must be taken before grip.position is overwritten. With a scale factor of 2, a
    // drag begins beyond 12 * 2 = 24 pixels from the origin.
    const Touch touch{position, position - grip.position};
    grip.position = position;
    if (grip.landedOn && glm::distance(position, grip.origin) > dragThreshold * scaleFactor())
        beginDrag(grip);
    // In the move that starts a drag, this follows dragBegan, with the delta of that move and not
    // the whole way from the origin.
    if (grip.dragged && touch.delta != Vec2(0))
        grip.dragged->dragged(touch);
}

void InputRouter::beginDrag(Grip& grip)
{
    // Emptying landedOn makes this a single search per press, even when nobody takes the drag; the
    // press then stays and can still click.
    Control* taker = std::exchange(grip.landedOn, {}).get();
    while (taker && !(taker->answers() && taker->takesDrag(grip.position - grip.origin)))
        taker = taker->outer();
    if (!taker)
        return;

    // When an outer control takes over, as a list does from its button, the inner one loses its
    // press.
    if (grip.pressed.get() != taker)
        release(grip.pressed);
    // Set before the call, so that a listener's letGo finds the drag and can end it.
    grip.dragged = taker;
    taker->dragBegan({grip.position});
}

void InputRouter::endDrag(Grip& grip)
{
    if (const auto control = std::exchange(grip.dragged, {}))
        control->dragEnded({grip.position});
}

void InputRouter::pointerUp(Grip& grip)
{
    const Ref<Control> control = grip.pressed;
    // Settled before endDrag and release, which empty the Refs that it reads.
    const bool isClick = control && !grip.dragged && Survey().controlAt(grip.position) == control.get();
    endDrag(grip);
    release(grip.pressed);
    // With two fingers on a button, lifting the first doesn't click, as the second still holds it;
    // lifting the second does.
    if (isClick && !control->held() && control->answers())
        control->clicked({grip.position});
}

void InputRouter::handle(const input::KeyEvent& event)
{
    if (event.down) {
        // Stays empty if no button takes the key, which makes the key idle.
        keysDown_[event.key] = {};
        pressWithKey(event.key);
        return;
    }
    Ref<Control> holder = keysDown_[event.key];
    keysDown_.erase(event.key);

    const Ref<Control> control = holder;
    release(holder);
    if (control && !control->held() && control->answers())
        control->clicked({.byKey = true});
}

void InputRouter::pressWithKey(const std::string& key, const Button* only)
{
    const Survey survey;
    for (auto it = survey.widgets().rbegin(); it != survey.widgets().rend(); ++it) {
        const Widget& widget = *it;
        auto* button = dynamic_cast<Button*>(widget.control);
        if (!button || &button->object() != widget.object || (only && button != only) || !hasKey(*button, key))
            continue;
        // A button without a press point is passed over, so the key goes to the next one below
        // that has it.
        if (const auto point = survey.pressPoint(widget)) {
            keysDown_[key] = button;
            button->addHolder({*point});
            return;
        }
    }
}

bool InputRouter::hasIdleKey() const
{
    return std::ranges::any_of(keysDown_, [](const auto& entry) { return !entry.second; });
}

void InputRouter::catchHeldKeys(Button& button)
{
    // The key is already in the map, so the assignment in pressWithKey inserts nothing and the
    // walk stays valid.
    for (const auto& [key, holder] : keysDown_) {
        if (!holder && button.catchesHeldKey && hasKey(button, key) && button.answers())
            pressWithKey(key, &button);
    }
}

void InputRouter::handle(const input::WheelEvent& event)
{
    for (Control* control = Survey().controlAt(event.position); control; control = control->outer()) {
        if (control->answers() && control->wheeled(event.notches))
            return;
    }
}

void InputRouter::handle(const input::ReleaseAllEvent&)
{
    for (auto& [id, grip] : grips_) {
        endDrag(grip);
        release(grip.pressed);
    }
    for (auto& [key, holder] : keysDown_)
        release(holder);
    grips_.clear();
    keysDown_.clear();
    hoverPoint_.reset();
}

void InputRouter::release(Ref<Control>& holder)
{
    if (const auto control = std::exchange(holder, {}))
        control->removeHolder();
}

void InputRouter::letGo(Control& control)
{
    // The entries themselves stay: the pointer's Up finds nothing to click, and a key becomes idle
    // and can be caught again.
    for (auto& [id, grip] : grips_) {
        if (grip.dragged.get() == &control)
            endDrag(grip);
        if (grip.pressed.get() == &control)
            release(grip.pressed);
    }
    for (auto& [key, holder] : keysDown_) {
        if (holder.get() == &control)
            release(holder);
    }
}

void InputRouter::letGoOfUnusable()
{
    const auto check = [this](const Ref<Control>& control) {
        if (control && !control->answers())
            letGo(*control);
    };
    for (const auto& [id, grip] : grips_) {
        check(grip.pressed);
        check(grip.dragged);
    }
    for (const auto& [key, holder] : keysDown_)
        check(holder);
}

}  // namespace pellion::ui
