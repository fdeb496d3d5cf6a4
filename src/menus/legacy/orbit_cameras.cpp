/*
 * Two cameras circle a target through `placeBehind`, which turns angles and a distance into a
 * rotation and a position. One works out its angles afresh from the pointer's place, while the
 * other adds up drags in fields.
 */
#include "menus/legacy/orbit_cameras.h"

#include "engine/input/input.h"

namespace pellion {
namespace {

constexpr float perPixel = 0.02f;

void placeBehind(SceneObject& camera, Vec3 point, float pitch, float yaw, float distance)
{
    const Quat rotation = fromEuler({pitch, yaw, 0});
    camera.setRotation(rotation);
    // Stepping back along the camera's own forward axis keeps the point in the centre of the view
    // at any angle.
    camera.setPosition(point - rotation * worldForward * distance);
}

}  // namespace

void PN_OrbitCamera::onLateUpdate()
{
    // At a sensitivity of 3, a pointer at x = 1000 gives a yaw of 1000 * 3 * -0.05 = -150 degrees.
    const Vec2 pointer = input::pointerPosition() * sensitivity;
    placeBehind(object(), lookAt->position(), -pointer.y * 0.1f, pointer.x * -0.05f, distance);
}

void MouseOrbitScript::onStart()
{
    yaw_ = object().euler().y;
    pitch_ = deltaAngle(0, object().euler().x);  // looking up reads as over 270, which the limits would misjudge
    eventTrigger->draggable = true;
    eventTrigger->onDrag.add(*this, [this] { dragging_ = true; });
    eventTrigger->onDragEnd.add(*this, [this] { dragging_ = false; });
    Time::setScale(1);
}

void MouseOrbitScript::onLateUpdate()
{
    if (!canDrag || !dragging_ || !target || !target->isActiveInHierarchy())
        return;
    yaw_ += input::pointerDelta().x * xSpeed * perPixel;
    pitch_ = clamp(std::fmod(pitch_ - input::pointerDelta().y * ySpeed * perPixel, 360.0f), yMinLimit, yMaxLimit);
    placeBehind(object(), target->position() + offset, pitch_, yaw_, distance);
}

void MouseOrbitScript::SetTarget(bool newCanDrag, Ref<SceneObject> t, Vec3 newOffset, float newDistance)
{
    canDrag = newCanDrag;
    target = t;
    offset = newOffset;
    distance = newDistance;
    // The angles restart at zero, so the next drag continues from this view.
    yaw_ = 0;
    pitch_ = 0;
    placeBehind(object(), target->position() + offset, pitch_, yaw_, distance);
}

}  // namespace pellion
