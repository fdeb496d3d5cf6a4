/*
 * Moves a content object behind a clipping window by changing its local position. Drags, the
 * wheel, coasting and the bars all end in moveTo(), which holds the position within travel().
 * dragged() moves the content at once and also adds up the shift, from which the next advance()
 * derives the speed of a flick. Once the drag is over, advance() coasts at that speed, and it
 * deals with the bars last, after the content has moved.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/placement.h"

#include <utility>

namespace pellion::ui {

namespace {

constexpr float slowestCoast = 5;      // units per second
constexpr float flickResponse = 0.4f;  // how much of each frame's movement goes into the speed of a flick
constexpr float shortestHandle = 0.08f;

}  // namespace

ScrollView::ScrollView()
{
    look = Look::none();
}

void ScrollView::onEnable()
{
    velocity_ = {};
    if (!object().get<Clip>())
        object().add<Clip>();
    interfaceSystem().scrollViews.add(*this);
}

// The offsets at which the content's edges meet the window's, worked out from its bounds with the
// present offset taken away. A window from 0 to 100 and content from 0 to 300 give -200 to 0.
Box ScrollView::travel() const
{
    const Box window = placeOnScreen(*content->parent()).box;
    const Placement placement = placeInParent(*content);
    const Box atRest = placement.toOuter.bounds(placement.box).moved(-offset());
    Box range{window.max - atRest.max, window.min - atRest.min};
    for (int axis = 0; axis < 2; ++axis) {
        // Pinned to where it is, so that moveTo() can't shift the content along an axis that is
        // switched off.
        if (!(axis == 0 ? horizontal : vertical))
            range.min[axis] = range.max[axis] = offset()[axis];
        else if (range.min[axis] > range.max[axis])
            range.min[axis] = range.max[axis] = 0;  // it all fits
    }
    return range;
}

Vec2 ScrollView::offset() const
{
    return Vec2(content->localPosition());
}

void ScrollView::moveTo(Vec2 target)
{
    const Box range = travel();
    const Vec2 allowed = glm::clamp(target, range.min, range.max);
    // Each comparison counts as 1 or 0, so an axis that ran into its limit loses its speed and the
    // other keeps it.
    velocity_ *= Vec2(allowed.x == target.x, allowed.y == target.y);
    if (allowed != offset())
        content->setLocalPosition({allowed, 0});
}

Vec2 ScrollView::position() const
{
    const Box range = travel();
    return {inverseLerp(range.max.x, range.min.x, offset().x), inverseLerp(range.min.y, range.max.y, offset().y)};
}

void ScrollView::setHorizontalPosition(float share)
{
    setPosition(0, share);
}

void ScrollView::setPosition(int axis, float share)
{
    Vec2 target = offset();
    // Scrolling right moves the content left, and scrolling down moves it up, so x runs from the
    // range's maximum and y from its minimum. Across -200 to 0, a horizontal share of 0.25 gives
    // -50.
    target[axis] = travel().at({1 - share, share})[axis];
    velocity_ = {};
    moveTo(target);
}

void ScrollView::advance(float seconds)
{
    if (!content)
        return;

    if (dragging_) {
        // The sum is emptied each frame, so a finger that rests feeds in zeros, the speed shrinks
        // to 0.6 of itself per frame, and a late release doesn't flick.
        velocity_ = lerp(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, flickResponse);
        // The drag has already moved the content; this only brings it back within bounds that may
        // have changed.
        moveTo(offset());
    } else {
        velocity_ *= glm::length(velocity_) < slowestCoast ? 0 : std::exp(-friction * seconds);
        moveTo(offset() + velocity_ * seconds);
    }
    if (horizontalBar)
        follow(*horizontalBar, 0);
    if (verticalBar)
        follow(*verticalBar, 1);
}

void ScrollView::follow(ScrollBar& bar, int axis)
{
    // A bar that differs from its last seen value was moved by somebody else and leads; otherwise
    // it follows the content.
    if (bar.value() != barValues_[axis])
        setPosition(axis, bar.value());
    else
        bar.setValue(position()[axis]);
    barValues_[axis] = bar.value();

    const float window = sizeOf(*content->parent())[axis];
    // The visible part of the whole: a window of 100 with 200 of travel gives 100 / 300, a third.
    // Content that fits has no travel and gives 1.
    bar.handleShare = std::max(inverseLerp(0, window + travel().size()[axis], window), shortestHandle);
}

void ScrollView::touched()
{
    velocity_ = {};
    onTouched.raise();
}

bool ScrollView::takesDrag(Vec2 direction) const
{
    if (!content)
        return false;
    // A slanting drag is better scrolled than taken for a tap, unless a view further out may want it.
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    return !outer() || (sideways ? horizontal : vertical);
}

void ScrollView::dragBegan(const Touch&)
{
    dragging_ = true;
    draggedThisFrame_ = {};
}

void ScrollView::dragged(const Touch& touch)
{
    const SceneObject& window = *content->parent();
    const Vec2 shift = toLocalPoint(window, touch.position) - toLocalPoint(window, touch.position - touch.delta);
    draggedThisFrame_ += shift;
    moveTo(offset() + shift);
}

void ScrollView::dragEnded(const Touch&)
{
    dragging_ = false;
}

bool ScrollView::wheeled(Vec2 notches)
{
    if (!content)
        return false;
    // Most mice have only the one wheel.
    if (!vertical)
        notches.x -= notches.y;
    touched();
    // In a view that is only horizontal, a notch of y = -1 has become x = 1 and moves the content
    // 90 units left.
    moveTo(offset() - notches * wheelStep);
    return true;
}

}  // namespace pellion::ui
