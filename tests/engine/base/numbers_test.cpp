/*
 * Pins down the small numeric helpers: rotations, blending, curves, random draws and number text.
 * The tests need no world, as each value depends on its arguments alone, or on a fixed seed for
 * the random draws. Many cases sit at the edges, such as reversed ranges, zero lengths and halves.
 */
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace pellion {
namespace {

void expectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Rotations, FollowTheWorldsAxes)
{
    expectNear(fromEuler({0, 90, 0}) * worldForward, worldRight);
    expectNear(fromEuler({90, 0, 0}) * worldForward, -worldUp);
    expectNear(fromEuler({0, 0, 90}) * worldRight, worldUp);
    // Angles come back between 0 and 360, so -20 becomes 340 and -5 becomes 355. A heading, by
    // contrast, keeps its sign.
    expectNear(toEuler(fromEuler({-20, 200, -5})), {340, 200, 355});
    // Pitched straight up or down, yaw and roll turn about the same axis, so the whole turn is
    // reported as yaw.
    expectNear(toEuler(fromEuler({90, 30, 0})), {90, 30, 0});
    expectNear(toEuler(lookRotation({-1, 0, 0})), {0, 270, 0});
    expectNear(toEuler(slerpUnclamped({}, fromEuler({0, 20, 0}), 2)), {0, 40, 0});
    EXPECT_NEAR(headingOf(fromEuler({0, -120, 0}) * worldForward), -120, 1e-3f);
}

TEST(Blending, ClampsAndSurvivesZero)
{
    EXPECT_EQ(lerp(1, 3, 7), 3);
    // With the bounds reversed the lower one is tested first: 5 is under 10 and gives 10, while 15
    // is over 0 and gives 0.
    EXPECT_EQ(clamp(5, 10, 0), 10);
    EXPECT_EQ(clamp(15, 10, 0), 0);
    EXPECT_EQ(inverseLerp(2, 2, 5), 0);
    // The short way from 350 to 10 is 20 degrees up, and half of it gives 360, which is not
    // wrapped to 0.
    EXPECT_EQ(lerpAngle(350, 10, 0.5f), 360);
    // A zero vector has no direction, so the blend is a straight one. Otherwise length and
    // direction blend apart: lengths 1 and 3 give 2, at 45 degrees.
    expectNear(slerp(Vec3(0), worldUp, 0.5f), {0, 0.5f, 0});
    expectNear(slerp(worldRight, worldUp * 3.0f, 0.5f), {1.414f, 1.414f, 0});

    const Curve curve{{0, 0}, {1, 1}, {2, 1}};
    // Between two equal keys the curve stays flat and does not overshoot, and before the first key
    // it holds that key's value.
    EXPECT_EQ(curve.evaluate(1.5f), 1);
    EXPECT_EQ(curve.evaluate(-1), 0);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 4}}).evaluate(0.5f), 1);
}

TEST(RandomDraws, ExcludeTheTopInteger)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(random.range(1, 4));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_NEAR(random.range(3.0f, 1.0f), 2, 1);
}

TEST(NumberText, IsShortAndRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(toText(5.0f), "5");
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toFixed(2.5f, 0), "3");
    // As a float, 2.675 is stored slightly below the half, yet it must round like the decimal that
    // was written.
    EXPECT_EQ(toFixed(-2.675f, 2), "-2.68");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(toFixed(-0.01f, 1), "0.0");
    EXPECT_EQ(parseInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "99999999999"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_FALSE(parseFloat("nan"));
}

TEST(NumberText, AClockGivesHoursMinutesAndSecondsTwoDigitsEach)
{
    const std::pair<int, const char*> cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}};
    for (const auto& [seconds, clock] : cases)
        EXPECT_EQ(toClockText(seconds), clock) << seconds;
}

}  // namespace
}  // namespace pellion
