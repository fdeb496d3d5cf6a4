/*
 * Moves, scales and shakes objects over simulated time and compares their positions with values
 * worked out by hand. Most tests use slideTo, a linear slide along x, so that position is
 * proportional to elapsed time. They cover which clock a tween follows, what happens when tweens
 * compete or lose their target, and how sequences and designer tweens replay. The completions
 * counter shows whether a tween reported its end, and how many times.
 */
#include "engine/base/random.h"
#include "engine/tween/designer_tween.h"
#include "engine/tween/transform_tweens.h"
#include "support/world_test.h"

namespace pellion {
namespace {

class Tweens : public WorldTest {
protected:
    Tween& slideTo(float to, float duration)
    {
        return tweenLocalPosition(box, {to, 0, 0}, duration).ease(Ease::Linear);
    }
    float x() const { return box.localPosition().x; }

    SceneObject& box = createObject("box");
    int completions = 0;
};

TEST_F(Tweens, WaitLoopAndCompleteOnceOnTheirOwnClock)
{
    // Stops the game's clock, so only the tween marked unscaled may advance; the scale tween below
    // must leave the box at 1.
    Time::setScale(0);
    const Ref<Tween> tween = slideTo(10, 1).delay(0.5f).loops(2, Loop::Yoyo).unscaled();
    tween->onComplete(box, [&] { ++completions; });
    tweenScale(box, Vec3(2), 0.1f);

    // Half-second steps: the delay uses up the first, the way out reaches 5 and 10, and the yoyo
    // returns through 5 to 0. Completion is checked before each step, so it may come only with the
    // last.
    for (const float expected : {0, 5, 10, 5, 0}) {
        EXPECT_EQ(completions, 0);
        stepSeconds(0.5f);
        EXPECT_NEAR(x(), expected, 1e-3f);
    }
    EXPECT_EQ(completions, 1);
    // The reference empties itself once the tween has ended, so holding one does not leave it
    // dangling.
    EXPECT_FALSE(tween);
    EXPECT_EQ(box.localScale(), Vec3(1));
}

TEST_F(Tweens, TheNewestOnAPropertyWinsAndTheOlderStillCompletes)
{
    slideTo(100, 1).onComplete(box, [&] { ++completions; });
    // Lets the older slide get under way before the newer one takes over the property. It no
    // longer moves the box, yet its one second still runs out and it completes.
    stepFrames();
    slideTo(-1, 0.1f);
    stepSeconds(1);
    EXPECT_EQ(x(), -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrWhenKilled)
{
    SceneObject& other = createObject("other");
    // The callback belongs to box, not to other, so its silence comes from the end of the shaken
    // object and not from the loss of the listener.
    shakePosition(other, Vec3(1), 1).onComplete(box, [&] { ++completions; });
    slideTo(10, 1).onComplete(box, [&] { ++completions; });
    stepSeconds(0.5f);
    other.destroy();
    killTweens(box);
    stepSeconds(1);
    // Killed halfway through a slide to 10, the box stays at 5 and does not jump to either end.
    EXPECT_NEAR(x(), 5, 1e-3f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, AShakeSwingsBackTurnedAsideByNoMoreThanItsRandomnessAndLeavesTheGameAlone)
{
    const struct {
        Vec3 strength;
        float randomness;  // degrees
    } cases[] = {{Vec3(1), 0}, {Vec3(1), 30}, {{10, 10, 0}, 45}, {{0, 0, 20}, 20}};
    for (const auto& [strength, randomness] : cases) {
        const Random game = gameRandom();
        shakePosition(box, strength, 1, 10, randomness, Shake::Steady);
        std::vector<Vec3> directions;  // of the end of each swing, before the strength
        // Ten swings in one second last 0.1 s apiece. Nine are sampled at their far ends; the
        // tenth is left out because the shake has to finish at rest.
        for (int swing = 1; swing < 10; ++swing) {
            stepSeconds(0.1f);
            Vec3 offset = box.localPosition();
            // Dividing by the strength makes a full swing a vector of length 1. An axis without
            // strength is kept as it is, which avoids dividing by zero and lets any stray movement
            // there spoil the length.
            for (int axis = 0; axis < 3; ++axis)
                offset[axis] = strength[axis] == 0 ? offset[axis] : offset[axis] / strength[axis];
            directions.push_back(offset);
        }
        stepSeconds(0.2f);
        EXPECT_EQ(box.localPosition(), Vec3(0));

        float widest = 0;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            EXPECT_NEAR(glm::length(directions[i]), 1, 1e-3f) << "every swing goes the whole way";
            // Compared with the reverse of the previous swing: exactly back and forth gives 0
            // degrees, and the rest is the turn aside.
            if (i > 0)
                widest = std::max(widest, angleBetween(directions[i], -directions[i - 1]));
        }
        EXPECT_LE(widest, randomness + 0.01f) << strength.x << ", " << strength.z;
        // The lower bound shows that randomness has an effect. It is skipped for the shake along z
        // alone, which has no second axis to turn towards.
        if (randomness > 0 && strength.x != 0) {
            EXPECT_GT(widest, 1) << strength.x;
        }
        // The copy taken before the shake and the game's own generator must yield the same next
        // value, so the shake drew nothing from it.
        EXPECT_EQ(Random(game).value(), gameRandom().value());
    }
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnAndAgain)
{
    Sequence::make(box)
        .then(slideTo(10, 1).onComplete(box, [&] { ++completions; }))
        .wait(1)
        .then(slideTo(20, 1))
        .loops(2);
    for (const float expected : {5, 10, 15, 5, 10, 15, 20}) {
        // The first step is half a second and the others a whole one, so samples fall mid-step and
        // not on a boundary. They land at 0.5, 1.5 (in the wait), 2.5, then 3.5 in the second
        // round, where 5 shows that the slide starts from 0 again and not from 20.
        stepSeconds(x() == 0 ? 0.5f : 1);
        EXPECT_NEAR(x(), expected, 1e-2f);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, ADesignersTweenPlaysBothWaysAndAgain)
{
    // The tween is built by this function, and from() fixes its start at 2 wherever the box
    // stands.
    auto& slide = box.add<DesignerTween>([&](SceneObject&) -> Tween& { return slideTo(10, 1).from(Vec3(2, 0, 0)); });
    slide.onComplete.add(box, [&] { ++completions; });
    slide.play();
    stepSeconds(2);
    slide.playBackward();
    stepSeconds(2);
    EXPECT_EQ(x(), 2);

    slide.playForward();
    stepSeconds(1);
    slide.play();
    stepSeconds(0.5f);
    // Halfway from 2 to 10, so play() starts over even though the forward run had left the box at
    // the far end.
    EXPECT_NEAR(x(), 6, 1e-3f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace pellion
