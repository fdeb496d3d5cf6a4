/*
 * Tests pairs of placed convex shapes for overlap, sweeps one against another and casts rays at
 * them, without needing a dynamics world. Apart from rays at boxes, which are solved directly, all
 * of it rests on `gapBetween`: a sweep repeats it while advancing, and a ray is the sweep of a
 * point.
 */
#include "engine/physics/backend/shape_queries.h"

#include <cmath>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace pellion::physics_backend {
namespace {

constexpr float touchingGap = 0.002f;  // metres
constexpr int maxSweepAdvances = 16;

struct Gap {
    float width = 0;               // metres; 0 or less when the shapes overlap
    btVector3 direction{0, 0, 0};  // from the first shape to the second
};

// The cast is unchecked, so callers may pass convex shapes only.
const btConvexShape* convexOf(const PlacedShape& placed)
{
    return static_cast<const btConvexShape*>(placed.shape);
}

Gap gapBetween(const PlacedShape& first, const PlacedShape& second)
{
    // Bullet measures between the shapes' cores; their margins (a sphere is all margin) come off afterwards.
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = second.pose.getOrigin() - first.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(convexOf(first), first.pose, convexOf(second), second.pose, guess, result)) {
        const bool overlapping = result.status == btGjkEpaSolver2::sResults::Penetrating;
        // When no distance comes back for another reason than overlap, the huge width makes the
        // pair count as apart, and a sweep ends without a hit.
        return {.width = overlapping ? 0.0f : BT_LARGE_FLOAT};
    }
    // The normal comes in the first shape's own axes.
    return {.width = result.distance - first.shape->getMargin() - second.shape->getMargin(),
            .direction = -(first.pose.getBasis() * result.normal)};
}

/// Moves up by the measured gap again and again, which can never step through a convex obstacle.
std::optional<SweepHit> sweepConvex(PlacedShape mover, const btVector3& motion, const PlacedShape& obstacle)
{
    const btVector3 start = mover.pose.getOrigin();
    std::optional<SweepHit> hit;
    float fraction = 0;
    // With 10 m of motion straight at an obstacle 4 m away, the first round gives fraction 0.4 and
    // the second finds the gap closed. If the rounds run out, the last fraction stands.
    for (int advance = 0; advance < maxSweepAdvances; ++advance) {
        const Gap gap = gapBetween(mover, obstacle);
        // In the first round `hit` is still empty, which is how shapes that touch from the start
        // are skipped.
        if (gap.width <= touchingGap)
            break;
        const float approach = motion.dot(gap.direction);
        // The rest of the motion cannot close the gap. This also catches motion sideways or away,
        // so the division below never meets 0 and the fraction stays within 1.
        if (approach * (1 - fraction) < gap.width)
            return std::nullopt;
        fraction += gap.width / approach;
        hit = SweepHit{fraction, approach};
        mover.pose.setOrigin(start + motion * fraction);
    }
    return hit;
}

/// Exact, and far cheaper than the general cast; nearly every ray in play meets a box.
std::optional<ShapeRayHit> castRayAtBox(const btVector3& origin, const btVector3& direction, float length,
                                        const PlacedShape& box)
{
    const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
    const btVector3 from = box.pose.invXform(origin);
    const btVector3 along = box.pose.getBasis().transpose() * direction;

    float entry = -BT_LARGE_FLOAT;
    float exit = length;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < SIMD_EPSILON) {
            if (std::abs(from[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        // Picks the far face by the direction of travel. With half size 1, a ray from -5 going +1
        // enters at (-1 + 5) / 1 = 4 and leaves at 6.
        const float facing = std::copysign(half[axis], along[axis]);
        const float nearSide = (-facing - from[axis]) / along[axis];
        if (nearSide > entry) {
            entry = nearSide;
            entryAxis = axis;
        }
        exit = btMin(exit, (facing - from[axis]) / along[axis]);
    }
    // A negative entry means a start inside the box or beyond it. As `exit` began at `length`, a
    // box out of reach fails the second test.
    if (entry < 0 || entry > exit)
        return std::nullopt;
    return ShapeRayHit{entry, box.pose.getBasis().getColumn(entryAxis) * std::copysign(1.0f, -along[entryAxis])};
}

std::optional<ShapeRayHit> castRayAtConvex(const btVector3& origin, const btVector3& direction, float length,
                                           const PlacedShape& target)
{
    const btSphereShape point(0);
    PlacedShape tip{&point, btTransform(btQuaternion::getIdentity(), origin)};
    const auto hit = sweepConvex(tip, direction * length, target);
    if (!hit)
        return std::nullopt;
    const float distance = hit->fraction * length;
    tip.pose.setOrigin(origin + direction * distance);
    // From the target back towards the ray, hence the minus.
    return ShapeRayHit{distance, -gapBetween(tip, target).direction};
}

}  // namespace

bool shapesOverlap(const PlacedShape& first, const PlacedShape& second)
{
    return gapBetween(first, second).width <= 0;
}

std::optional<SweepHit> sweepShape(const PlacedShape& mover, const btVector3& motion, const PlacedShape& obstacle)
{
    return sweepConvex(mover, motion, obstacle);
}

std::optional<ShapeRayHit> castRayAtShape(const btVector3& origin, const btVector3& direction, float length,
                                          const PlacedShape& target)
{
    if (target.shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return castRayAtBox(origin, direction, length, target);
    return castRayAtConvex(origin, direction, length, target);
}

}  // namespace pellion::physics_backend
