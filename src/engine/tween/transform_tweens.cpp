/*
 * Moves, scales, turns and shakes scene objects, with one tween for each call. A channel says
 * which pose value to read and write, a path computes the value at a given progress from the start
 * value, and follow() joins the two into a tween's property. A shake draws its random swings when
 * it is made and afterwards only interpolates between them.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/base/random.h"

namespace pellion {
namespace {

/// Three numbers of an object's pose.
struct Channel {
    // Also the tween's property name, so a move and a shake of one object's position compete and
    // the newer wins.
    std::string_view name;
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Channel localPosition{"position", &SceneObject::localPosition, &SceneObject::setLocalPosition};
constexpr Channel localRotation{"rotation", &SceneObject::localEuler, &SceneObject::setLocalEuler};
constexpr Channel scale{"scale", &SceneObject::localScale, &SceneObject::setLocalScale};

using Path = std::function<Vec3(Vec3 start, float progress)>;

Tween& follow(SceneObject& object, Channel channel, float duration, Path path)
{
    // The object is held by reference, which works because a tween calls these functions only
    // while its target exists.
    const auto read = [&object, channel] { return Vec4((object.*channel.get)(), 0); };
    const auto write = [&object, channel, path](Vec4 start, float progress) {
        (object.*channel.set)(path(start, progress));
    };
    return Tween::make(object, duration, {channel.name, read, write});
}

Path straightTo(Vec3 to)
{
    return [to](Vec3 start, float progress) { return glm::mix(start, to, progress); };
}

Path shortestTurnTo(Vec3 to)
{
    return [to](Vec3 start, float progress) {
        // From 350 to 10 degrees the turn is +20, so the angle runs up to 370 instead of back
        // through 180.
        const Vec3 turn{deltaAngle(start.x, to.x), deltaAngle(start.y, to.y), deltaAngle(start.z, to.z)};
        return start + turn * progress;
    };
}

/// Turns `direction` by up to `randomness` degrees about a random axis across it within `shaking`, then reverses it.
Vec3 nextSwing(Vec3 direction, Vec3 shaking, float randomness)
{
    // With one shaking axis both vectors lie on one line, so the cross product is zero and the
    // swing simply reverses. With two, the turn is about the third axis, which keeps the swing in
    // their plane.
    const Vec3 axis = normalized(glm::cross(direction, effectsRandom().insideUnitSphere() * shaking));
    const float turn = effectsRandom().range(-randomness, randomness);
    return axis == Vec3(0) ? -direction : angleAxis(turn, axis) * -direction;
}

Tween& shake(SceneObject& object, Channel channel, Vec3 strength, float duration, float shakesPerSecond,
             float randomness, Shake kind)
{
    // Two swings are the least that leave an offset between the zero ends. Half a second at 10 per
    // second gives 5 swings and 6 offsets; the inner four fade by 1, 0.8, 0.6 and 0.4 when dying
    // away.
    const int swings = std::max(2, static_cast<int>(duration * shakesPerSecond));
    const Vec3 shaking(glm::notEqual(strength, Vec3(0)));
    std::vector<Vec3> offsets(swings + 1);  // the first and the last stay zero
    Vec3 direction = normalized(effectsRandom().insideUnitSphere() * shaking);
    for (int i = 1; i < swings; ++i) {
        const float fade = kind == Shake::Steady ? 1 : 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
        offsets[i] = direction * strength * fade;
        direction = nextSwing(direction, shaking, randomness);
    }

    const Path trembling = [offsets, swings](Vec3 start, float progress) {
        const float place = clamp01(progress) * static_cast<float>(swings);
        // At progress 1 `place` equals `swings`; the cap keeps `swing + 1` on the last offset.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        return start + lerp(offsets[swing], offsets[swing + 1], smoothStep(0, 1, place - static_cast<float>(swing)));
    };
    // Keeps the swings evenly spaced in time; the default ease would hurry the early ones.
    return follow(object, channel, duration, trembling).ease(Ease::Linear);
}

}  // namespace

Tween& tweenLocalPosition(SceneObject& object, Vec3 to, float duration)
{
    return follow(object, localPosition, duration, straightTo(to));
}

Tween& tweenScale(SceneObject& object, Vec3 to, float duration)
{
    return follow(object, scale, duration, straightTo(to));
}

Tween& tweenLocalRotation(SceneObject& object, Vec3 toDegrees, float duration)
{
    return follow(object, localRotation, duration, shortestTurnTo(toDegrees));
}

Tween& shakePosition(SceneObject& object, Vec3 strength, float duration, float shakesPerSecond, float randomness,
                     Shake kind)
{
    return shake(object, localPosition, strength, duration, shakesPerSecond, randomness, kind);
}

Tween& shakeRotation(SceneObject& object, Vec3 strengthDegrees, float duration, float shakesPerSecond, float randomness,
                     Shake kind)
{
    return shake(object, localRotation, strengthDegrees, duration, shakesPerSecond, randomness, kind);
}

Tween& shakeScale(SceneObject& object, Vec3 strength, float duration, float shakesPerSecond, float randomness,
                  Shake kind)
{
    return shake(object, scale, strength, duration, shakesPerSecond, randomness, kind);
}

}  // namespace pellion
