/*
 * Plays one-second clips on a small node tree and reads the node's x to tell which state is
 * showing and how far it has run. States, transitions and parameters are given to the animator
 * first, and stepping frames then moves the pose. The last test uses limb bending instead of clips
 * and compares joint positions with what the bone lengths allow.
 */
#include "engine/animation/animator.h"
#include "engine/animation/limb_ik.h"
#include "support/world_test.h"

namespace pellion {
namespace {

/// Moves "node" along x in one second.
AnimationClip slide(float from, float to, bool loops = false)
{
    const KeyframeTrack track{.node = "node", .times = {0, 1}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    return {.length = 1, .loops = loops, .keyframes = std::make_shared<KeyframeClip>(KeyframeClip{"", 1, {track}})};
}

class Animation : public WorldTest {
protected:
    float x() const { return node.localPosition().x; }

    SceneObject& root = createObject("root");
    SceneObject& node = root.addChild("node");
    Animator& animator = root.add<Animator>();
};

TEST_F(Animation, ATriggerPlaysAStateOnceAndMarkersFireEachLap)
{
    int laps = 0;
    AnimationClip idle = slide(0, 1, true);
    idle.markers.push_back({0.25f, [&] { ++laps; }});
    animator.addState({"idle", idle});
    animator.addState({"jump", slide(10, 20)});
    // This transition names no starting state and waits for the trigger. The one back to idle has
    // no parameter, so it is taken when the jump has played out.
    animator.addTransition({.to = "jump", .parameter = "Jump"});
    animator.addTransition({.from = "jump", .to = "idle"});

    stepSeconds(2.5f);
    EXPECT_NEAR(x(), 0.5f, 0.01f);
    // The marker at 0.25 is passed at 0.25, 1.25 and 2.25 seconds, giving three calls in two and a
    // half laps.
    EXPECT_EQ(laps, 3);

    animator.setTrigger(animatorId("Jump"));
    stepFrames(2);
    EXPECT_TRUE(x() > 0.5f && x() < 10) << "fading";
    stepFrames(28);
    // Thirty frames are half a second, and halfway from 10 to 20 is 15, so the fade has ended and
    // the clip has run since the trigger.
    EXPECT_NEAR(x(), 15, 0.1f);
    stepSeconds(1);
    EXPECT_EQ(animator.currentState().name, "idle");
}

TEST_F(Animation, ALaterLayerWinsAndCanBeScrubbed)
{
    animator.addState({"base", slide(0, 1)});
    animator.addState({.name = "lift", .clip = slide(10, 20), .layer = 1, .scrubbedBy = "Lift"});
    animator.setFloat(animatorId("Lift"), 0.5f);
    stepFrames(5);
    // The parameter sets the place in the clip, so 0.5 gives 15 however many frames pass. The base
    // layer alone would be near 0.08 by now.
    EXPECT_EQ(x(), 15);

    animator.scrub("lift", 0.2f);
    stepFrames(5);
    // Scrubbing directly to 0.2 gives 12 even though the parameter still says 0.5.
    EXPECT_FLOAT_EQ(x(), 12);
}

TEST_F(Animation, ALimbReachesItsTargetWithoutStretching)
{
    SceneObject& elbow = node.addChild("elbow", {0, -0.3f, 0.3f});
    auto& limb = root.add<LimbIk>();
    limb.end = elbow.addChild("hand", {0, 0.3f, 0.3f});
    limb.target = root.addChild("grip", {0.2f, 0.1f, 0.4f});
    stepFrames();
    EXPECT_LT(glm::distance(limb.end->position(), limb.target->position()), 1e-3f);
    // The elbow starts below the line from shoulder to hand and must keep bending to that side.
    EXPECT_LT(elbow.position().y, 0);

    limb.target->setPosition({0, 0, 5});
    stepFrames();
    // Each bone is the root of 0.3² + 0.3², or 0.4243, so a target five units away leaves the arm
    // straight at 0.8485.
    EXPECT_NEAR(limb.end->position().z, 0.8485f, 1e-3f);
}

}  // namespace
}  // namespace pellion
