#pragma once

#include "engine/base/bounds.h"
#include "engine/scene/component.h"

namespace pellion {

class RigidBody;

/// A shape that follows its object's pose, scale and layer. It is part of the nearest `RigidBody` on its object or
/// above it; without one it is scenery, which may still be moved. Any field may change at any time; queries see a
/// move, a new scale or layer at once, and a changed field from the next step.
class Collider : public Component {
public:
    Vec3 center{0};          // in the object's own space
    bool isTrigger = false;  // reports what overlaps it and stops nothing
    float friction = 0.6f;   // two surfaces' values are multiplied
    float bounciness = 0;    // likewise

    /// Up to date even right after a move, and while hidden.
    Bounds bounds() const;
    Ref<RigidBody> body() const;
    /// The body's object if there is a body, else this collider's own.
    SceneObject& owner() const;

    enum class Kind { Box, Capsule };

    /// The shape at a given scale.
    struct Form {
        Kind kind = Kind::Box;
        Vec3 halfSize{0};  // metres

        bool operator==(const Form&) const = default;
    };
    virtual Form form(Vec3 scale) const = 0;

private:
    void onEnable() final;
    void onDisable() final;
};

class BoxCollider final : public Collider {
public:
    Vec3 size;

    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0)) : size(boxSize) { center = boxCenter; }
    Form form(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    float radius;
    float length;  // from tip to tip
    int axis = 1;  // 0, 1 or 2 for the object's x, y or z

    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleLength = 2)
        : radius(capsuleRadius), length(capsuleLength)
    {
    }
    Form form(Vec3 scale) const override;
};

}  // namespace pellion
