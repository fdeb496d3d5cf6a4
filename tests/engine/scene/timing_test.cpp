/*
 * Checks how physics steps, routines, delayed calls and events keep time and when they end. One
 * Actor writes letters to its trace as each of them runs, so the order of the letters is the
 * result. Routines and calls go on only while the world is stepped, at 60 frames to the second.
 */
#include "support/world_test.h"

namespace pellion {
namespace {

class Actor final : public Behaviour {
public:
    std::string trace;
    int physicsSteps = 0;
    int frames = 0;

    // The texts are taken by value because the routine goes on after its caller has returned, when
    // references to temporaries would be dead.
    Routine write(std::string before, Wait wait, std::string after)
    {
        trace += before;
        co_await wait;
        trace += after;
    }

    Routine nested()
    {
        trace += '(';
        // The outer routine waits here until the inner one is done, so the closing bracket comes
        // after "b".
        co_await write("a", nextFrame(), "b");
        trace += ')';
    }

    Routine hideSelf()
    {
        // Hiding ends the routine, yet the code still runs on to its next wait. So 'a' is written
        // and 'b' is not, although the object is shown again at once.
        object().hide();
        object().show();
        trace += 'a';
        co_await nextFrame();
        trace += 'b';
    }

private:
    void onFixedUpdate() override { ++physicsSteps; }
    void onUpdate() override { ++frames; }
};

class Timing : public WorldTest {
protected:
    Actor& actor = createObject("actor").add<Actor>();
};

TEST_F(Timing, PhysicsFollowsTheTimeScaleAndFramesDoNot)
{
    // A step takes a 60th of a second of scaled time, so scale 0.25 gives 60 * 0.25 = 15 steps,
    // and 0.0001 does not add up to a single one.
    for (const auto& [scale, steps] : {std::pair{1.0f, 60}, {0.0f, 0}, {0.0001f, 0}, {0.25f, 15}, {2.0f, 120}}) {
        actor.physicsSteps = actor.frames = 0;
        Time::setScale(scale);
        stepSeconds(1);
        EXPECT_EQ(actor.physicsSteps, steps) << scale;
        EXPECT_EQ(actor.frames, 60) << scale;
    }
}

TEST_F(Timing, RoutinesRunToTheirFirstWaitAndCountTheRightClock)
{
    Time::setScale(0.5f);
    const RoutineHandle scaled = actor.start(actor.write("s", seconds(0.1f), "S"));
    actor.start(actor.write("r", realSeconds(0.1f), "R"));
    actor.start(actor.nested());
    // start runs a routine up to its first wait at once, before any frame.
    EXPECT_EQ(actor.trace, "sr(a");
    // Six frames are 0.1 s of real time but only 0.05 s at half speed, so the scaled wait needs
    // twelve.
    stepFrames(6);
    EXPECT_EQ(actor.trace, "sr(ab)R");
    stepFrames(5);
    EXPECT_TRUE(scaled);
    stepFrames();
    EXPECT_EQ(actor.trace, "sr(ab)RS");
    EXPECT_FALSE(scaled);
}

TEST_F(Timing, HidingEndsRoutinesForGoodButNotDelayedCalls)
{
    actor.callAfter("call", 0, [&] { actor.trace += 'c'; });
    actor.start(actor.hideSelf());
    actor.object().hide();
    stepFrames(2);
    actor.object().show();
    stepFrames(2);
    EXPECT_EQ(actor.trace, "ac");
}

TEST_F(Timing, ARoutineOnAnotherObjectEndsWithTheBehaviourThatItBelongsTo)
{
    Actor& guest = createObject("guest").add<Actor>();
    const RoutineHandle routine = actor.start(guest.write("a", seconds(0.1f), "b"));
    // The waiting routine would write to the guest's trace. It was started by the actor but must
    // end with the guest, without a fault.
    guest.object().destroy();
    stepSeconds(0.2f);
    EXPECT_FALSE(routine);
    EXPECT_EQ(takeFaults().size(), 0u);
}

TEST_F(Timing, DelayedCallsStackRepeatAndAreCancelledByName)
{
    actor.callAfter("a", 0.1f, [&] { actor.trace += 'a'; });
    actor.callAfter("a", 0.1f, [&] { actor.trace += 'a'; });
    actor.callAfter("never", 0.1f, [&] { actor.trace += '!'; });
    actor.callEvery("tick", 0.2f, 0.2f, [&] { actor.trace += 't'; });
    actor.cancelCalls("never");
    // Calls made by name are not routines and go on.
    actor.stopAllRoutines();
    stepSeconds(0.6f);
    // Both calls named "a" run, and the tick comes at 0.2, 0.4 and 0.6 s.
    EXPECT_EQ(actor.trace, "aattt");
    EXPECT_FALSE(actor.isCallPending("a"));
}

TEST_F(Timing, ListenersMayChangeAnEventWhileItIsRaised)
{
    Event<int> event;
    ListenerId third{};
    event.add(actor, [&](int value) {
        actor.trace += std::to_string(value);
        // The third listener is removed before its turn and stays silent, while one added during a
        // raise is first heard in the next.
        event.remove(third);
        event.add(actor, [&] { actor.trace += 'n'; });
    });
    actor.whileEnabled(event, [&] { actor.trace += 'e'; });
    third = event.add(actor, [&] { actor.trace += '!'; });

    event.raise(1);
    // Disabling drops the whileEnabled listener for good, so enabling again does not bring back
    // the 'e'.
    actor.setEnabled(false);
    actor.setEnabled(true);
    event.raise(2);
    EXPECT_EQ(actor.trace, "1e2n");

    actor.destroy();
    stepFrames();
    EXPECT_FALSE(event.hasListeners());
}

}  // namespace
}  // namespace pellion
