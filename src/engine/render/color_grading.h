#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace pellion {

struct Grade {
    float brightness = 1;
    float contrast = 1;
    float saturation = 1;
    Color tint;                  // multiplies the picture
    Color lift = colors::black;  // what black turns into

    // A colour is multiplied by the gain, then saturated, and then the black is added.
    Vec3 gain() const;
    Vec3 black() const;
    Vec3 apply(Vec3 color) const;

    /// Nearly the same as this grade followed by the other.
    Grade then(const Grade& other) const;
};

/// Grades all that the camera on its object draws. Several apply one after the other.
class ColorGrading final : public Component {
public:
    Grade grade;

    explicit ColorGrading(Grade settings = {}) : grade(settings) {}
};

}  // namespace pellion
