/*
 * Sets a widget's roll, on each physics step, to the angle between the position vectors of two
 * objects.
 */
#include "arena/hud/look_at_two_d_ui.h"

namespace pellion {

void LookAtTwoDUI::onFixedUpdate()
{
    if (!player || !toLookAt)
        return;
    const Vec3 from = player->position();
    const Vec3 to = toLookAt->position();
    // The result is 0 to 180 degrees and does not tell left from right: (1, 0, 0) and (0, 0, 1)
    // give atan2(1, 0), or 90. The vectors need not be of unit length, and one at the origin gives
    // 0.
    const float angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    object().setEuler({0, 0, glm::degrees(angle)});
}

}  // namespace pellion
