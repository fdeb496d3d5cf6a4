/*
 * Draws numbers, points and orderings from a 64-bit state that next() advances, so results depend
 * on the order of calls. Two shared generators, reset together by seedRandom, keep separate
 * states.
 */
#include "engine/base/random.h"

namespace pellion {

std::uint64_t Random::next()
{
    // SplitMix64.
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int low, int high)
{
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0)
        return low;
    // range(5, 2) has a span of -3, so the offset is 0 to 2 and the result 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float Random::range(float from, float to)
{
    return lerp(from, to, value());
}

float Random::value()
{
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds
    // up to 1.
    return static_cast<float>(next() >> (64 - mantissaBits)) / (1 << mantissaBits);
}

Vec3 Random::insideUnitSphere()
{
    // Points of the cube outside the sphere are drawn again, so the number of draws used varies.
    while (true) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

std::vector<int> Random::permutation(int count)
{
    std::vector<int> order;
    for (int number = 0; number < count; ++number)
        order.insert(order.begin() + range(0, number + 1), number);
    return order;
}

Random& gameRandom()
{
    static Random random;
    return random;
}

Random& effectsRandom()
{
    static Random random(1);
    return random;
}

void seedRandom(std::uint64_t seed)
{
    gameRandom() = Random(seed);
    effectsRandom() = Random(~seed);
}

}  // namespace pellion
