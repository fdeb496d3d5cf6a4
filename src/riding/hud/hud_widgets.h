#pragma once

#include "core/enumerations.h"
#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

// The HUD's single-purpose widgets.
namespace pellion {

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

/// One digit of a countdown.
class CountDownText final : public Behaviour {
public:
    /// Takes back what the digit's animation did, and hides it.
    void Reset();

private:
    void onCreate() override;

    Color startColor;
};

/// Turns a needle once clockwise as a round bar fills.
class MoveImageWithFill final : public Behaviour {
public:
    Ref<ui::Image> _bar;
    Ref<SceneObject> _button;

private:
    void onUpdate() override;
};

/// Writes a record into the text on its object.
class HighScoreText final : public Behaviour {
public:
    ScoreType scoreType = ScoreType::NONE;

private:
    void onStart() override;
};

/// Turns the canvas on its object away from that canvas's camera, so that it reads the right way round.
class CanvasLookAt final : public Behaviour {
private:
    void onCreate() override;
    void onLateUpdate() override;

    Ref<ui::Canvas> canvas;
};

class EnableCrashImage final : public Behaviour {
public:
    /// Cracks the screen.
    void EnableImage();
};

}  // namespace pellion
