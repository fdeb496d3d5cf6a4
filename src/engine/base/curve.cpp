/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic, whose
 * slope at each key comes from `tangentAt`.
 */
#include "engine/base/curve.h"

namespace pellion {

float Curve::evaluate(float time) const
{
    if (keys_.empty())
        return 0;
    // A time that is not a number ends here too, so the search below needs no check for it.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;

    std::size_t index = 0;
    // Stops before the last key, which is later than `time`; of keys at one time the last is
    // taken, so `span` is above 0.
    while (keys_[index + 1].time <= time)
        ++index;

    // A cubic Hermite segment.
    const Key& from = keys_[index];
    const Key& to = keys_[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    const float bend = t * rest * (rest * tangentAt(index) - t * tangentAt(index + 1));
    return from.value + (to.value - from.value) * blend + bend * span;
}

float Curve::slopeAfter(std::size_t index) const
{
    const float span = keys_[index + 1].time - keys_[index].time;
    return span > 0 ? (keys_[index + 1].value - keys_[index].value) / span : 0;
}

float Curve::tangentAt(std::size_t index) const
{
    if (index == 0)
        return slopeAfter(0);
    const float before = slopeAfter(index - 1);
    if (index + 1 == keys_.size())
        return before;

    // The harmonic mean, level at peaks, keeps each segment between its two keys.
    const float after = slopeAfter(index);
    // Slopes of 1 and 3 give 1.5; slopes of 1 and -1 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace pellion
