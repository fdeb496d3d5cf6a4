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
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::InCubic: return glm::cubicEaseIn(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutElastic: return glm::elasticEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}

}  // namespace pellion
