#include "engine/render/color_grading.h"

namespace pellion {

Mat4 Grade::matrix() const
{
    const Vec3 luminance(0.299f, 0.587f, 0.114f);
    const Vec3 gain = tint.rgb() * (Vec3(1) - lift.rgb()) * brightness;

    Mat4 result(1);
    for (int channel = 0; channel < 3; ++channel) {
        const Vec3 saturated = lerpUnclamped(Vec3(luminance[channel]), Vec3(result[channel]), saturation);
        result[channel] = Vec4(saturated * contrast * gain, 0);
    }
    result[3] = Vec4(gain * (1 - contrast) / 2.0f + lift.rgb(), 1);
    return result;
}

}  // namespace pellion
