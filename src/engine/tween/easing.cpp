/*
 * Maps progress to a curve's value, with the ends pinned to exactly 0 and 1; in between, `OutBack`
 * rises above 1.
 */
#include "engine/tween/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace pellion {

float eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;

    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // `Linear` arrives here, as would a value outside the enumeration.
    return t;
}

}  // namespace pellion
