/*
 * Plays a player's fingers by injecting pointer events, one event to a step. Taps and holds first
 * wait for a point at which the widget can be touched, scrolling towards it if need be, while
 * swipes go straight to given pixels. Held fingers are remembered by widget, so sliding and
 * releasing work only between a hold and its release.
 */
#include "playtest/fingers.h"

#include "engine/input/events.h"
#include "engine/ui/inspection.h"

#include <map>

namespace pellion {
namespace {

using Action = input::PointerEvent::Action;

// Shared by taps and swipes, which lift it before they return. Held fingers count from 2.
constexpr int tappingFinger = 1;
constexpr float patience = 30;  // seconds

struct Finger {
    int id;
    Vec2 position;
};

std::map<std::string, Finger> holding;  // by widget

// The step after each event keeps a press and its release in different frames.
void touch(Playtest& playtest, Action action, Finger finger)
{
    input::inject(input::PointerEvent{action, finger.position, finger.id});
    playtest.step();
}

/// Like a player, lets a widget that is sliding in come to rest first, but not one that never does.
Vec2 findRestingPoint(Playtest& playtest, const std::string& widget)
{
    constexpr int mostMovingFrames = 45;
    constexpr float restingDistance = 3;  // pixels per frame

    std::optional<Vec2> point;
    int movingFrames = 0;
    const bool found = playtest.stepUntil(patience, [&] {
        // Keeps the previous frame's point for comparison and puts the new one in its place.
        const auto before = std::exchange(point, ui::tapPoint(widget));
        // A first sighting has nothing to compare with and counts as moving. Heights of 100, 110
        // and 112 come to rest at the third, which moved only 2. A widget that never rests is
        // accepted at its 46th sighting.
        if (point)
            return (before && glm::distance(*before, *point) < restingDistance) || ++movingFrames > mostMovingFrames;
        if (const auto turn = ui::scrollToward(widget))
            input::inject(input::WheelEvent{turn->notches, turn->point});
        return false;
    });

    if (!found)
        throw CommandFailure(widget + (ui::isShown(widget) ? " is shown, but unusable or covered" : " is not shown"));
    // Set for certain, since the search succeeds only in a frame that has a point.
    return *point;
}

}  // namespace

void tapWidget(Playtest& playtest, const std::string& widget)
{
    const Finger finger{tappingFinger, findRestingPoint(playtest, widget)};
    touch(playtest, Action::Down, finger);
    touch(playtest, Action::Up, finger);
}

void holdWidget(Playtest& playtest, const std::string& widget)
{
    static int lastFinger = tappingFinger;
    // Lifts the old finger first; overwriting its entry would leave it down with nothing to
    // release it by.
    if (holding.contains(widget))
        releaseWidget(playtest, widget);

    const Finger finger{++lastFinger, findRestingPoint(playtest, widget)};
    holding[widget] = finger;
    touch(playtest, Action::Down, finger);
}

void releaseWidget(Playtest& playtest, const std::string& widget)
{
    // Taking the entry out ends the hold, and the finger's last position serves for lifting it.
    const auto held = holding.extract(widget);
    if (!held)
        throw CommandFailure(widget + " is not held");
    touch(playtest, Action::Up, held.mapped());
}

void slideHeld(Playtest& playtest, const std::string& widget, Vec2 to, int frames)
{
    const auto held = holding.find(widget);
    if (held == holding.end())
        throw CommandFailure(widget + " is not held");
    // A reference, so that a later slide or release starts from where this one ends.
    Finger& finger = held->second;
    const Vec2 from = finger.position;
    for (int frame = 1; frame <= frames; ++frame) {
        // Over 4 frames from 0 to 100 this gives 25, 50, 75 and 100, so the last move lands
        // exactly on the target.
        finger.position = lerp(from, to, static_cast<float>(frame) / frames);
        touch(playtest, Action::Move, finger);
    }
}

void swipe(Playtest& playtest, Vec2 from, Vec2 to, int frames)
{
    touch(playtest, Action::Down, {tappingFinger, from});
    for (int frame = 1; frame <= frames; ++frame)
        touch(playtest, Action::Move, {tappingFinger, lerp(from, to, static_cast<float>(frame) / frames)});
    touch(playtest, Action::Up, {tappingFinger, to});
}

}  // namespace pellion
