/*
 * Moves a panel between a hidden and a shown place, with its scale and opacity. Both places are
 * worked out from the screen and the panel's size whenever it starts from idle. The state runs
 * from idle through animatingIn to showing, then through animatingOut back to idle; each finish
 * callback makes the step that ends a move. A new show or hide first stops the running tweens, so
 * that only one move is in charge.
 */
#include "core/messages/yal_ui_animator.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace pellion {
namespace {

constexpr float endAnimationLength = 5;  // scaled seconds

/// The point of the screen that a placement keeps to, as shares of its size.
Vec2 anchorOf(PlacementLocation placement)
{
    // Shares count from the bottom left corner. Middle takes the default; `none` is dealt with by
    // the caller, `goToHiddenPlace`.
    switch (placement) {
    case PlacementLocation::Top: return {0.5f, 1};
    case PlacementLocation::TopLeft: return {0, 1};
    case PlacementLocation::TopRight: return {1, 1};
    case PlacementLocation::MiddleLeft: return {0, 0.5f};
    case PlacementLocation::MiddleRight: return {1, 0.5f};
    case PlacementLocation::Bottom: return {0.5f, 0};
    case PlacementLocation::BottomLeft: return {0, 0};
    case PlacementLocation::BottomRight: return {1, 0};
    default: return {0.5f, 0.5f};
    }
}

/// Just inside the screen's edge.
Vec2 shownCentre(PlacementLocation placement, Vec2 screen, Vec2 panel)
{
    // On a screen of 1000 by 600, a panel of 200 by 100 at MiddleRight gets (100, 50) + (1, 0.5) *
    // (800, 500) = (900, 300), so its right edge touches the screen's.
    return panel / 2.0f + anchorOf(placement) * (screen - panel);
}

/// Just outside it; a panel in a corner leaves upward or downward.
Vec2 hiddenCentre(PlacementLocation placement, Vec2 screen, Vec2 panel)
{
    // Turns shares of 0 to 1 into directions of -1 to 1. The same panel at MiddleRight goes one
    // width further, to (1100, 300); at TopRight it goes from (900, 550) up to (900, 650). Middle
    // has no direction, so there the panel does not slide.
    Vec2 outward = anchorOf(placement) * 2.0f - 1.0f;
    if (outward.y != 0) {
        outward.x = 0;
    }
    return shownCentre(placement, screen, panel) + outward * panel;
}

}  // namespace

void YALUIAnimator::Init()
{
    // The search goes on after a hit, so the topmost canvas replaces any nested one.
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        if (const auto canvas = above->get<ui::Canvas>()) {
            myCanvas = canvas;
        }
    }
    canvasGroup = object().get<ui::Group>();
    if (!canvasGroup) {
        canvasGroup = object().add<ui::Group>();
    }
    // Recorded before `resetPanel` moves the panel, since every later measurement starts from
    // here.
    builtPosition_ = object().localPosition();
    builtRotation_ = object().localRotation();
    resetPanel();
}

void YALUIAnimator::initOnce()
{
    // The group doubles as the mark that `Init` has run. `Init` sets it before calling
    // `resetPanel`, whose own `initOnce` would otherwise start `Init` over again.
    if (!canvasGroup) {
        Init();
    }
}

void YALUIAnimator::resetPanel()
{
    initOnce();
    stopMoving();
    goToHiddenPlace();
    messageState = YALMessageState::idle;
    object().hide();
}

void YALUIAnimator::showPanel(ShowAnimationType endAnimType, Callback inFinishCallback)
{
    initOnce();
    stopMoving();
    object().show();
    // In any other state the panel keeps its place and its last targets, and so turns round
    // without a jump.
    if (messageState == YALMessageState::idle) {
        goToHiddenPlace();  // the window, or the panel's words, may have changed size since
    }
    currentShowAnim = endAnimType;
    messageState = YALMessageState::animatingIn;
    canvasGroup->blocksPointer = true;
    tweenInCallBack = std::move(inFinishCallback);
    moveTo(finalPosition, endScale, endAlpha, [this] { tweenInFinishCallBack(); });
}

void YALUIAnimator::hidePanel(Callback outFinishCallback)
{
    initOnce();
    stopMoving();
    messageState = YALMessageState::animatingOut;
    canvasGroup->blocksPointer = false;  // a panel on its way out takes no more taps or keys
    tweenOutCallBack = std::move(outFinishCallback);
    moveTo(initialPosition, initialScale, startAlpha, [this] { tweenOutFinishCallBack(); });
}

// The callback is taken out of its member before it runs, so one that a nested `showPanel` stores
// there is kept.
void YALUIAnimator::tweenInFinishCallBack()
{
    messageState = YALMessageState::showing;
    switch (currentShowAnim) {
    case ShowAnimationType::shake: shakeRotation(object(), {0, 0, 20}, endAnimationLength, 50, 20); break;
    case ShowAnimationType::scale:
        shakeScale(object(), {0.1f, 0.1f, 0}, endAnimationLength, 5, 0, Shake::Steady);
        break;
    case ShowAnimationType::position:
        shakePosition(object(), {10, 10, 0}, endAnimationLength, 5, 0, Shake::Steady);
        break;
    case ShowAnimationType::none: break;
    }
    // Last, here and below, so that a callback may show or hide the panel again.
    if (const Callback callback = std::exchange(tweenInCallBack, {})) {
        callback();
    }
}

void YALUIAnimator::tweenOutFinishCallBack()
{
    messageState = YALMessageState::idle;
    object().hide();
    if (const Callback callback = std::exchange(tweenOutCallBack, {})) {
        callback();
    }
}

void YALUIAnimator::goToHiddenPlace()
{
    // Undoes what the last move left, so that the panel is measured as it was built.
    object().setLocalPosition(builtPosition_);
    object().setLocalScale(Vec3(1));
    const Vec2 built = centre();
    const Vec2 screen = ui::screenBox(myCanvas->object()).size();
    imageRect = ui::sizeOf(object()) * ui::scaleFactor();

    initialPosition =
        initialPlacement == PlacementLocation::none ? built : hiddenCentre(initialPlacement, screen, imageRect);
    finalPosition = finalPlacement == PlacementLocation::none ? built : shownCentre(finalPlacement, screen, imageRect);
    // Only the shown place is shifted: an `xOffset` of 0.1 on a screen 1000 pixels wide moves it
    // 100 to the right.
    finalPosition += Vec2(xOffset, yOffset) * screen;

    placeCentreAt(initialPosition);
    object().setLocalScale(Vec3(initialScale));
    canvasGroup->opacity = startAlpha;
}

void YALUIAnimator::stopMoving()
{
    // Each target carries its own tweens: this the slide, the object its scale and shakes, the
    // group its opacity.
    killTweens(*this);
    killTweens(object());
    killTweens(*canvasGroup);
    object().setLocalRotation(builtRotation_);  // a shake may have been cut short
}

void YALUIAnimator::moveTo(Vec2 target, float scale, float alpha, Callback arrived)
{
    tweenScale(object(), Vec3(scale), transitionDuration).unscaled();
    tweenAlpha(*canvasGroup, alpha, transitionDuration).unscaled();
    const auto move = [this, from = centre(), target](float progress) {
        placeCentreAt(glm::round(lerp(from, target, progress)));
    };
    // The slide alone reports arrival; the scale and opacity run beside it for the same time.
    tweenValue(*this, 0, 1, transitionDuration, move).unscaled().onComplete(*this, std::move(arrived));
}

void YALUIAnimator::placeCentreAt(Vec2 target)
{
    // Pixels become canvas units: at a scale factor of 2, a shift of 100 pixels is 50 units. The
    // centre is measured afresh on each call, which keeps the slide on course while the scale
    // changes.
    const Vec2 shift = (target - centre()) / ui::scaleFactor();
    object().setLocalPosition(object().localPosition() + Vec3(shift, 0));
}

Vec2 YALUIAnimator::centre() const
{
    return ui::screenBox(object()).centre();
}

}  // namespace pellion
