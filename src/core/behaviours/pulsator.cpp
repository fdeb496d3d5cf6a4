/*
 * Scales its object back and forth with an endless tween, whose handle is kept in myTween.
 */
#include "core/behaviours/pulsator.h"

#include "engine/tween/transform_tweens.h"

namespace pellion {

void Pulsator::onCreate()
{
    myTransfrom = object();
}

void Pulsator::onEnable()
{
    startPulse(1.2f, 1);
}

void Pulsator::pulseScale(float scale, float pulsingFrequency)
{
    // The old tween loops forever, so it is killed before startPulse overwrites the only handle to
    // it.
    stopPulsing();
    startPulse(scale, pulsingFrequency);
}

void Pulsator::stopPulsing()
{
    if (myTween) {
        myTween->kill();
    }
}

void Pulsator::startPulse(float scale, float halfPeriod)
{
    myTween = tweenScale(*myTransfrom, Vec3(scale), halfPeriod).ease(Ease::InOutSine).loops(forever, Loop::Yoyo);
}

}  // namespace pellion
