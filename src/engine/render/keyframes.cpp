/*
 * Samples a track by finding the two keys around a time and blending between them.
 */
#include "engine/render/keyframes.h"

#include <algorithm>

namespace pellion {
namespace {

struct Span {
    Vec4 from;
    Vec4 to;
    float progress;
};

Span spanAt(const KeyframeTrack& track, float time)
{
    // With keys at 0, 1 and 3 seconds, time 2 gives next 2, from 1, to 2 and progress 0.5. Before
    // the first key or past the last, from equals to, which also avoids dividing by zero.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const std::size_t from = std::max<std::size_t>(next, 1) - 1;
    const std::size_t to = track.stepped ? from : std::min(next, track.times.size() - 1);
    const float progress = from == to ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
    return {track.values[from], track.values[to], progress};
}

}  // namespace

Vec3 KeyframeTrack::vectorAt(float time) const
{
    const Span span = spanAt(*this, time);
    return Vec3(glm::mix(span.from, span.to, span.progress));
}

Quat KeyframeTrack::rotationAt(float time) const
{
    const Span span = spanAt(*this, time);
    return slerp(asRotation(span.from), asRotation(span.to), span.progress);
}

}  // namespace pellion
