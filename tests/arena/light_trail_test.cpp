/*
 * Checks that a moving object leaves a solid wall behind it, for two components that build one. A
 * test adds the maker to the carrier, moves it frame by frame with carry, and then probes points
 * behind it with isWallAt. The carrier's own position is the reference, so a probe distance also
 * says how old that piece of wall is.
 */
#include "arena/trails/trail_and_collider_script.h"
#include "arena/trails/unbreakable_collider.h"
#include "engine/physics/physics.h"
#include "support/playfield_test.h"

namespace pellion {
namespace {

/// A bare trail maker that is carried along +z, high over the arena.
class LightTrailTest : public PlayfieldTest {
protected:
    LightTrailTest()
    {
        open();
        carrier_.setPosition({0, 50, 0});
    }

    void carry(float speed, float duration)
    {
        // Moving in single time steps lets a frame run at each new position, so 20 m/s is a run of
        // short hops and not one jump.
        for (float time = 0; time < duration; time += Time::step) {
            carrier_.translate({0, 0, speed * Time::step});
            stepFrames();
        }
    }

    bool isWallAt(float metresBehind) const
    {
        const Vec3 point = carrier_.position() + Vec3(0, 0.33f, -metresBehind);
        // Triggers are ignored, so only a solid collider within 0.2 of the point counts as wall.
        return !physics::overlapSphere(point, 0.2f, allLayers, physics::Triggers::Ignore).empty();
    }

    SceneObject& carrier_ = createObject("carrier");
};

TEST_F(LightTrailTest, StandsUnbrokenForThreeSecondsBehindAFastBikeOnly)
{
    carrier_.add<TrailAndColliderScript>().colliderWaitTime = 0.045f;
    carry(3.9f, 4);
    EXPECT_FALSE(isWallAt(2));

    carry(20, 5);
    // At 20 m/s three seconds of wall are 60 metres long, so 57.5 is still inside it and 64 is
    // beyond its end.
    for (float behind = 2; behind < 58; behind += 0.5f)
        ASSERT_TRUE(isWallAt(behind)) << behind;
    EXPECT_FALSE(isWallAt(64));
}

TEST_F(LightTrailTest, AStopClearsItAndARestartReusesThePool)
{
    auto& maker = carrier_.add<TrailAndColliderScript>();
    carry(20, 3);
    maker.stopDrawingTrails(true);
    carry(20, 0.5f);
    EXPECT_FALSE(isWallAt(5));
    EXPECT_FALSE(isWallAt(15));

    maker.stopDrawingTrails(false);
    EXPECT_FALSE(isWallAt(5));
    carrier_.hide();
    carrier_.show();
    carry(20, 3);
    EXPECT_TRUE(isWallAt(5));
    EXPECT_EQ(maker.colliderPool.size(), 100);
}

TEST_F(LightTrailTest, TheSimpleMakerJoinsItsDotsAndRemovesThem)
{
    carrier_.add<UnbreakableCollider>();
    carry(10, 5);
    EXPECT_TRUE(isWallAt(2.5f));
    EXPECT_TRUE(isWallAt(27));
    EXPECT_FALSE(isWallAt(35));
}

}  // namespace
}  // namespace pellion
