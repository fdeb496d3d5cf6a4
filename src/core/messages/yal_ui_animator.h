#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Canvas;
class Group;
}  // namespace ui

enum class PlacementLocation {
    Top,
    TopLeft,
    TopRight,
    MiddleLeft,
    MiddleRight,
    Middle,
    Bottom,
    BottomLeft,
    BottomRight,
    none  // where the panel was built
};

/// What a panel does once it has arrived.
enum class ShowAnimationType { shake, scale, position, none };

enum class YALMessageState { animatingIn, animatingOut, showing, idle };

/// Slides, scales and fades its panel in from beyond an edge of the screen and out again, also while play is frozen.
class YALUIAnimator : public Behaviour {
public:
    using Callback = std::function<void()>;

    PlacementLocation initialPlacement = PlacementLocation::none;  // while hidden
    PlacementLocation finalPlacement = PlacementLocation::none;    // while shown
    float xOffset = 0;  // added to the shown place, as shares of the screen's width and height
    float yOffset = 0;
    float initialScale = 1;
    float endScale = 1;
    float startAlpha = 1;
    float endAlpha = 1;
    float transitionDuration = 1;  // real seconds

    ShowAnimationType currentShowAnim = ShowAnimationType::none;
    YALMessageState messageState = YALMessageState::idle;
    Vec2 initialPosition{0};  // of the panel's centre, in pixels from the screen's bottom left corner
    Vec2 finalPosition{0};
    Vec2 imageRect{0};  // the panel's width and height in pixels, taken again before each show from idle

    /// Works out the two places, and hides the panel.
    virtual void Init();

    /// Hides the panel at once.
    virtual void resetPanel();

    // Each takes over from whatever the panel was doing, from where it stands.
    virtual void hidePanel(Callback outFinishCallback = {});
    virtual void showPanel(ShowAnimationType endAnimType, Callback inFinishCallback = {});

protected:
    virtual void tweenInFinishCallBack();
    virtual void tweenOutFinishCallBack();

    /// Runs `Init` unless that has been done.
    void initOnce();

private:
    void goToHiddenPlace();
    void stopMoving();
    void moveTo(Vec2 centre, float scale, float alpha, Callback arrived);
    void placeCentreAt(Vec2 centre);
    Vec2 centre() const;

    Ref<ui::Canvas> myCanvas;    // the canvas at the root above the panel, whose pixels the places count; set by `Init`
    Ref<ui::Group> canvasGroup;  // set by `Init`
    Vec3 builtPosition_{0};
    Quat builtRotation_{1, 0, 0, 0};
    Callback tweenInCallBack;
    Callback tweenOutCallBack;
};

}  // namespace pellion
