/*
 * Steps particle emitters and a trail through time and checks how many particles or how much
 * ribbon is left, with lifetimes and the time scale deciding when things vanish.
 */
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/trail_ribbon.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using Effects = WorldTest;

TEST_F(Effects, AStreamKeepsItsRateAndStandsStillWithPlay)
{
    // Every particle lives exactly one second, so at 30 a second the count levels off at about 30.
    auto& emitter = createObject("smoke").add<ParticleEmitter>(ParticleStyle{.rate = 30, .lifetime = {1, 1}});
    stepSeconds(3);
    EXPECT_NEAR(emitter.count(), 30, 1);

    emitter.stop();
    // Particles age by scaled time. At scale 0 the two seconds take none away, though each lives
    // only one.
    Time::setScale(0);
    stepSeconds(2);
    EXPECT_NEAR(emitter.count(), 30, 1);

    Time::setScale(1);
    stepSeconds(1.1f);
    EXPECT_EQ(emitter.count(), 0);
}

TEST_F(Effects, ABurstTakesItsObjectAwayOnlyAfterItsLastParticle)
{
    // Held by a Ref and not by a reference, because the emitter is destroyed during the test and
    // the Ref then turns empty.
    const Ref<ParticleEmitter> emitter = createObject("burst").add<ParticleEmitter>(particles::burst(colors::yellow));
    emitter->destroysObjectWhenDone = true;
    stepSeconds(0.3f);
    EXPECT_EQ(emitter->count(), emitter->style.burst);
    stepSeconds(1);
    EXPECT_FALSE(emitter);
}

TEST_F(Effects, ATrailOutlastsItsEmittingByItsLifetime)
{
    auto& trail = createObject("bike").add<TrailRibbon>();
    for (int frame = 0; frame < 30; ++frame) {
        trail.object().translate(worldForward);
        stepFrames();
    }
    trail.emitting = false;
    // The newest piece was laid just before emitting ended, so the ribbon is still there 0.1 s
    // before a full lifetime has passed and gone 0.1 s after it.
    stepSeconds(trail.lifetime - 0.1f);
    EXPECT_FALSE(trail.isEmpty());
    stepSeconds(0.2f);
    EXPECT_TRUE(trail.isEmpty());
}

}  // namespace
}  // namespace pellion
