/*
 * Adds speed times frame time to the object's position in every frame, so the pace does not depend
 * on the frame rate.
 */
#include "devtools/prototypes/bike.h"

#include "engine/input/input.h"

namespace pellion {

void Bike::onUpdate()
{
    const float sideways = input::axis("Horizontal") * rotationSpeed;
    // Pulling back cannot brake: with the defaults, an axis of -1 gives 30 m/s and +1 gives 40.
    const float forward = std::max(input::axis("Vertical") * moveSpeed, 0.0f) + defaultSpeed;
    object().setPosition(object().position() + Vec3(sideways, 0, forward) * Time::delta());
}

}  // namespace pellion
