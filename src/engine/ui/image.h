#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

#include <optional>

namespace pellion::ui {

/// A tinted picture or, without a sprite, a plain shape. Corners, border and shadow are computed for each pixel, so
/// they are sharp at any size; they also shape a picture.
class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  // keeps the picture's aspect, leaving bands
        Cover,    // keeps the picture's aspect, cropping it
    };
    enum class Fill { FromLeft, Radial };

    Sprite sprite;
    Fit fit = Fit::Stretch;
    bool blocksPointer = true;  // even when transparent; switch it off for decorations that lie over controls

    /// The colour at the bottom (or right) edge, `color` being the opposite edge's. The alpha of `color` fades the
    /// whole image, with this colour, the border and the shadow.
    std::optional<Color> gradient;
    bool horizontalGradient = false;

    float cornerRadius = 0;  // units; anything large makes a pill or a disc
    bool hollow = false;     // only the border is drawn: a frame or a ring
    Outline border;
    Shadow shadow;

    float fillAmount = 1;  // the share that is drawn, 0 to 1
    Fill fill = Fill::FromLeft;
    float fillStart = 0;    // radial: degrees clockwise from the top
    float fillSweep = 360;  // radial: degrees covered when full; negative runs anticlockwise

    void paint(DrawList& list, const Brush& brush, const Box& box) const override;
};

}  // namespace pellion::ui
