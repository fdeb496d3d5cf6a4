/*
 * Works out world poses on demand. Setters change the local pose and mark the branch as stale;
 * readers go through refreshPose, which brings the parents up to date before this object. World
 * setters first convert to the parent's space.
 */
#include "engine/scene/scene_object.h"

#include <glm/matrix.hpp>

namespace pellion {

void SceneObject::setLocalPosition(Vec3 position)
{
    localPosition_ = position;
    poseChanged();
}

void SceneObject::setLocalRotation(Quat rotation)
{
    localRotation_ = glm::normalize(rotation);
    poseChanged();
}

void SceneObject::setLocalScale(Vec3 scale)
{
    localScale_ = scale;
    poseChanged();
}

Quat SceneObject::rotation() const
{
    refreshPose();
    return worldRotation_;
}

Vec3 SceneObject::worldScale() const
{
    return parent_ ? parent_->worldScale() * localScale_ : localScale_;
}

void SceneObject::setPosition(Vec3 position)
{
    setLocalPosition(parent() ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation)
{
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the left.
    setLocalRotation(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::lookAt(Vec3 point, Vec3 up)
{
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3(0))
        setRotation(lookRotation(direction, up));
}

const Mat4& SceneObject::worldMatrix() const
{
    refreshPose();
    return worldMatrix_;
}

Vec3 SceneObject::toWorld(Vec3 localPoint) const
{
    return Vec3(worldMatrix() * Vec4(localPoint, 1));
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const
{
    // An object scaled to nothing has no inside to measure in.
    const glm::mat3 axes(worldMatrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - position());
}

std::uint32_t SceneObject::transformVersion() const
{
    refreshPose();
    return transformVersion_;
}

void SceneObject::poseChanged()
{
    // Descendants of a stale object are stale already, so further setters before the next reading
    // cost no walk.
    if (poseStale_)
        return;
    poseStale_ = true;
    for (const auto& child : children_)
        child->poseChanged();
}

void SceneObject::refreshPose() const
{
    if (!poseStale_)
        return;

    worldMatrix_ = composeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        worldMatrix_ = parent_->worldMatrix() * worldMatrix_;
        // worldMatrix() above has refreshed the parent, so its worldRotation_ can be read
        // directly.
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    poseStale_ = false;
    // Counts refreshes, not setter calls: three changes before one reading add 1.
    ++transformVersion_;
}

}  // namespace pellion
