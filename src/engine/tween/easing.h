#pragma once

namespace pellion {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    OutQuad,
    OutCubic,
    OutBack,
    OutBounce,
};

/// Maps `t` from 0 to 1 onto a progress that starts at exactly 0 and ends at exactly 1.
float eased(Ease ease, float t);

}  // namespace pellion
