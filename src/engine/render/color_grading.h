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

    /// Takes (r, g, b, 1) to the graded colour.
    Mat4 matrix() const;
};

/// Grades all that the camera on its object draws. Several apply one after the other.
class ColorGrading final : public Component {
public:
    Grade grade;

    explicit ColorGrading(Grade settings = {}) : grade(settings) {}
};

}  // namespace pellion
