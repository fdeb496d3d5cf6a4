/*
 * Wraps a clock after two flash times, lighting red in the first half and blue in the second; the
 * wail changes only with the switch.
 */
#include "kits/highway_vehicle/police_siren.h"

#include "engine/audio/audio_source.h"

namespace pellion {

void PoliceSiren::setOn(bool on)
{
    if (std::exchange(on_, on) == on || !sound)
        return;
    if (on)
        sound->play();
    else
        sound->stop();
}

void PoliceSiren::onUpdate()
{
    clock_ = repeat(clock_ + Time::delta(), 2 * flashTime);
    redLight->setActive(on_ && clock_ < flashTime);
    blueLight->setActive(on_ && clock_ >= flashTime);
}

}  // namespace pellion
