/*
 * Small HUD behaviours that share no state with one another.
 */
#include "riding/hud/hud_widgets.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void CountDownText::onCreate()
{
    // Read before the digit's animation can change it, so that Reset can put it back.
    startColor = object().get<ui::Text>()->color;
}

void CountDownText::Reset()
{
    object().get<ui::Text>()->color = startColor;
    object().setLocalScale(Vec3(1));
    object().hide();
}

void MoveImageWithFill::onUpdate()
{
    // A quarter-full bar (0.25) gives -90 degrees, a quarter turn clockwise.
    _button->setEuler({0, 0, _bar->fillAmount * -360});
}

void HighScoreText::onStart()
{
    object().get<ui::Text>()->text = toText(game().GetHighScore(scoreType));
}

void CanvasLookAt::onCreate()
{
    canvas = object().get<ui::Canvas>();
}

void CanvasLookAt::onLateUpdate()
{
    // The direction runs from camera to canvas; the reverse would show the text mirrored. Without
    // a camera the rotation stays as it is.
    if (canvas->worldCamera)
        object().setRotation(lookRotation(object().position() - canvas->worldCamera->object().position()));
}

void EnableCrashImage::EnableImage()
{
    PellionGameManager::instance->gameplayUI.brokenGlassImage->show();
}

}  // namespace pellion
