/*
 * Feeds key and pointer events in by hand and checks what the next frame reports. Injected events
 * wait until a frame is stepped, so the order of injecting and stepping decides which of them are
 * seen together.
 */
#include "engine/input/events.h"
#include "engine/input/input.h"
#include "support/world_test.h"

namespace pellion::input {
namespace {

using InputTest = WorldTest;
using Action = PointerEvent::Action;

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsSeenForThatFrame)
{
    inject(KeyEvent{"Space", true});
    inject(KeyEvent{"Space", false});
    inject(PointerEvent{Action::Down, {5, 5}});
    inject(PointerEvent{Action::Up, {5, 5}});
    stepFrames();
    // Both events fall in one frame, yet the key still reads as pressed and held, and its name
    // matches in any case.
    EXPECT_TRUE(keyPressed("space") && keyHeld("SPACE"));
    // A lifted pointer stays in the list for the frame of its release and is gone in the next.
    ASSERT_EQ(pointers().size(), 1u);
    EXPECT_TRUE(pointerPressed() && pointers()[0].released);

    stepFrames();
    EXPECT_FALSE(keyPressed("Space") || keyHeld("Space"));
    EXPECT_TRUE(pointers().empty());
}

TEST_F(InputTest, FingersAreTrackedApartAndAPauseLiftsThemAll)
{
    inject(KeyEvent{"W", true});
    inject(PointerEvent{Action::Down, {10, 10}, 1});
    inject(PointerEvent{Action::Down, {900, 10}, 2});
    stepFrames();
    inject(PointerEvent{Action::Move, {30, 10}, 1});
    stepFrames();
    ASSERT_EQ(pointers().size(), 2u);
    // Movement is kept per finger: the first went from 10 to 30, the second stayed put.
    EXPECT_EQ(pointers()[0].delta, Vec2(20, 0));
    EXPECT_EQ(pointers()[1].delta, Vec2(0));

    world_.setPaused(true);
    world_.setPaused(false);
    stepFrames();
    EXPECT_FALSE(keyHeld("W"));
    // After the pause both fingers are still listed for one frame, marked as released, so that
    // code following a drag can end it.
    ASSERT_EQ(pointers().size(), 2u);
    EXPECT_TRUE(pointers()[0].released && pointers()[1].released);
}

}  // namespace
}  // namespace pellion::input
