/*
 * Turns queued events into the state that the getters read. inject() only appends to a queue; the
 * Input phase clears what belonged to the previous frame, then applies the queue in order and
 * keeps the events that changed something. An event injected after that phase therefore shows up
 * in the next frame. Queue and state live in one InputState, fetched from the world on each
 * access.
 */
#include "engine/input/input.h"

#include "engine/input/events.h"
#include "engine/scene/world.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace pellion::input {

namespace {

using Names = std::set<std::string, std::less<>>;
using Action = PointerEvent::Action;

/// Applies the queued events at the start of each frame.
class InputState final : public System {
public:
    std::vector<InputEvent> queue;
    std::vector<InputEvent> events;

    // Names are stored as canonicalKey() returns them, so a lookup must convert its key the same
    // way.
    Names keysDown;
    Names keysPressed;  // in this frame
    std::vector<Pointer> pointers;
    Vec2 pointerPosition{0};
    Vec2 pointerDelta{0};
    std::string typed;
    Vec3 gravity{0};
    std::optional<Quat> attitude;

    std::map<std::string, float, std::less<>> axes;

    InputState() : System({Phase::Input}) {}

private:
    void run(Phase) override
    {
        events.clear();
        keysPressed.clear();
        pointerDelta = {};
        typed.clear();
        // A lifted pointer stays listed for the frame of its release and is dropped here at the
        // start of the next.
        std::erase_if(pointers, [](const Pointer& pointer) { return pointer.released; });
        // Rebuilding from id and position resets delta and pressed, which hold for one frame only.
        for (Pointer& pointer : pointers)
            pointer = {pointer.id, pointer.position};

        for (InputEvent& event : std::exchange(queue, {})) {
            // apply() receives the queued event by reference, so the lower-case name written by
            // the key overload is what events() shows.
            if (std::visit([this](auto& details) { return apply(details); }, event))
                events.push_back(std::move(event));
        }
    }

    void onApplicationPause(bool paused) override
    {
        // The window will not hear of the keys that are let go meanwhile.
        if (paused)
            queue.emplace_back(ReleaseAllEvent{});
    }

    // Each returns whether the event changed anything.

    bool apply(KeyEvent& event)
    {
        event.key = canonicalKey(event.key);
        // The set tells whether anything changed: a second press inserts nothing, and a release
        // without a press erases nothing.
        const bool changed = event.down ? keysDown.insert(event.key).second : keysDown.erase(event.key) > 0;
        if (changed && event.down)
            keysPressed.insert(event.key);
        return changed;
    }

    bool apply(const PointerEvent& event)
    {
        // Released entries are passed over, so a second click within one frame gets an entry of
        // its own beside the first.
        const auto pointer = std::ranges::find_if(
            pointers, [&event](const Pointer& other) { return other.id == event.id && !other.released; });
        const bool isDown = pointer != pointers.end();
        // Drops a press of a pointer that is already down and a release of one that is not; moves
        // pass in both cases.
        if (event.action == (isDown ? Action::Down : Action::Up))
            return false;

        if (event.action == Action::Down) {
            // Landing adds nothing to pointerDelta, so a finger that touches far from the last
            // position causes no jump.
            pointers.push_back({.id = event.id, .position = event.position, .pressed = true});
        } else if (isDown) {
            pointerDelta += event.position - pointer->position;
            pointer->delta += event.position - pointer->position;
            pointer->position = event.position;
            pointer->released = event.action == Action::Up;
        } else {
            pointerDelta += event.position - pointerPosition;
        }
        pointerPosition = event.position;
        return true;
    }

    // The controls take the wheel from the events.
    bool apply(const WheelEvent&) { return true; }

    bool apply(const TextEvent& event)
    {
        typed += event.text;
        return true;
    }

    bool apply(const TiltEvent& event)
    {
        gravity = event.gravity;
        return true;
    }

    bool apply(const TurnEvent& event)
    {
        // Multiplying on the right applies each turn about the device's axes as they already
        // stand. Normalizing keeps rounding errors from building up over many small turns.
        attitude = glm::normalize(attitude.value_or(Quat()) * fromEuler(event.radians * radiansToDegrees));
        return true;
    }

    bool apply(ReleaseAllEvent)
    {
        keysDown.clear();
        // Marking pointers instead of removing them lets this frame still see the release. A real
        // release that arrives later finds no pointer down and is dropped.
        for (Pointer& pointer : pointers)
            pointer.released = true;
        return true;
    }
};

InputState& state()
{
    return world().system<InputState>();
}

}  // namespace

void inject(InputEvent event)
{
    state().queue.push_back(std::move(event));
}

const std::vector<InputEvent>& events()
{
    return state().events;
}

std::string canonicalKey(std::string_view key)
{
    std::string lowered(key);
    for (char& letter : lowered)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

bool keyHeld(std::string_view key)
{
    // A key pressed and let go within the frame has already left keysDown, so keysPressed must be
    // asked too.
    return state().keysDown.contains(canonicalKey(key)) || keyPressed(key);
}

bool keyPressed(std::string_view key)
{
    return state().keysPressed.contains(canonicalKey(key));
}

bool backPressed()
{
    return keyPressed(backKey);
}

const std::vector<Pointer>& pointers()
{
    return state().pointers;
}

bool pointerPressed()
{
    return std::ranges::any_of(pointers(), &Pointer::pressed);
}

Vec2 pointerPosition()
{
    return state().pointerPosition;
}

Vec2 pointerDelta()
{
    return state().pointerDelta;
}

const std::string& typedText()
{
    return state().typed;
}

void setAxis(std::string_view name, float value)
{
    // The start of a frame does not clear axes, so a value holds until it is set again.
    state().axes[std::string(name)] = value;
}

float axis(std::string_view name)
{
    const auto found = state().axes.find(name);
    return found == state().axes.end() ? 0 : found->second;
}

Vec3 tilt()
{
    return state().gravity;
}

Quat attitude()
{
    return state().attitude.value_or(Quat());
}

}  // namespace pellion::input
