#include "engine/animation/limb_ik.h"

#include "engine/scene/running_set.h"

namespace pellion {
namespace {

/// Turns `bone` so that `tip`, which hangs on it, lies in the direction of `point`.
void aim(SceneObject& bone, const SceneObject& tip, Vec3 point)
{
    const Vec3 joint = bone.position();
    bone.setRotation(fromToRotation(tip.position() - joint, point - joint) * bone.rotation());
}

}  // namespace

void LimbIk::onCreate()
{
    RunningSet<LimbIk, Phase::Limbs>::join(*this);
}

void LimbIk::advance()
{
    if (!target)
        return;

    SceneObject& lower = *end->parent();
    SceneObject& upper = *lower.parent();
    const Vec3 root = upper.position();
    const Vec3 wanted = lerp(end->position(), target->position(), positionWeight);
    const float upperLength = glm::distance(root, lower.position());
    const float lowerLength = glm::distance(lower.position(), end->position());
    const float reach = std::min(glm::distance(root, wanted), upperLength + lowerLength);
    if (reach < 1e-4f)
        return;

    // The middle joint lies where the spheres that the two bones can reach meet.
    const Vec3 direction = normalized(wanted - root);
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    const Vec3 toJoint = lower.position() - root;
    const Vec3 bend = normalized(toJoint - direction * glm::dot(toJoint, direction));

    aim(upper, lower, root + direction * along + bend * aside);
    aim(lower, *end, wanted);
    end->setRotation(slerp(end->rotation(), target->rotation(), rotationWeight));
}

}  // namespace pellion
