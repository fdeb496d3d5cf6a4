/*
 * Holds one object's world rotation fixed and hangs another under the bike's handlebar at the
 * start.
 */
#include "bike/rig/rig_attachments.h"

#include "bike/rig/bike_controller.h"
#include "bike/rig/steering.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

void StayVertical::onLateUpdate()
{
    // Set late in the frame, this overrides turns that a parent made in onUpdate().
    object().setRotation(lookRotation(worldForward));
}

void AttachToHandlebar::onStart()
{
    const auto rig = findComponent<BikeController>();
    if (!rig)
        return;
    if (const auto steering = rig->object().getInChildren<handlebar::Steering>())
        object().setParent(steering->object());
}

}  // namespace pellion
