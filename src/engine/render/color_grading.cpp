/*
 * Boils a grade down to a factor, a saturation and an offset, and joins two grades into one.
 */
#include "engine/render/color_grading.h"

namespace pellion {

Vec3 Grade::gain() const
{
    return tint.rgb() * (Vec3(1) - lift.rgb()) * brightness * contrast;
}

Vec3 Grade::black() const
{
    // A contrast of 0.5 adds 0.25, so black becomes 0.25 and white 0.75: middle grey stays put.
    return lift.rgb() + (1 - contrast) / 2;
}

Vec3 Grade::apply(Vec3 color) const
{
    const Vec3 gained = color * gain();
    const Vec3 grey(glm::dot(gained, Vec3(0.299f, 0.587f, 0.114f)));
    return lerpUnclamped(grey, gained, saturation) + black();
}

Grade Grade::then(const Grade& other) const
{
    return {brightness * other.brightness, contrast * other.contrast, saturation * other.saturation, tint * other.tint,
            lift + other.lift};
}

}  // namespace pellion
