#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace pellion::ui {

/// A finger or the mouse, as a control sees it. Pixels, from the screen's bottom left corner.
struct Touch {
    Vec2 position{0};
    Vec2 delta{0};       // since the last report
    bool byKey = false;  // a key clicked the control, and the position means nothing
};

/// How a control shows its state. It applies to the object's whole subtree as it is drawn, and changes no component.
struct Look {
    Color hovered{1.12f, 1.12f, 1.12f, 1};
    Color pressed{0.8f, 0.8f, 0.8f, 1};
    Color unusable{0.55f, 0.55f, 0.55f, 0.75f};
    float pressedScale = 0.95f;

    static Look none() { return {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, 1}; }
};

/// Something that answers the pointer, within its rectangle and on the images of its subtree.
class Control : public Component {
public:
    bool usable = true;  // an unusable control still blocks what is under it
    Look look;
    float reach = 0;  // units round its rectangle that count as part of it, for small targets

    /// Running and usable, as are the canvases and groups above it.
    bool answers() const;
    /// The nearest control above it on its canvas.
    Control* outer() const;

    /// Whether a finger or a key is holding it down.
    bool held() const { return holders_ > 0; }

    /// The colour and scale that its state gives it at the moment.
    Color currentTint(bool hovered) const;
    float currentScale() const;

    /// Whether a point (from the pivot) of its rectangle belongs to it.
    virtual bool covers(const Box& box, Vec2 point) const { return box.grown(reach).contains(point); }
    /// Brings the control's parts in line with its value; called before they are placed.
    virtual void arrangeParts() {}

protected:
    void onDisable() override;

private:
    friend class InputRouter;

    /// The first of several fingers or keys presses, the last one releases.
    void addHolder(const Touch& touch);
    void removeHolder();
    float pressDepth() const;

    /// A pointer went down on it, or on a control inside it.
    virtual void touched() {}
    virtual void pressed(const Touch&) {}
    virtual void released() {}
    /// After the release, when that happened on the control and no drag came between.
    virtual void clicked(const Touch&) {}
    /// Whether it takes a drag that sets off in this direction; if not, the controls above it are asked.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
    virtual void dragBegan(const Touch&) {}
    virtual void dragged(const Touch&) {}
    virtual void dragEnded(const Touch&) {}
    /// Returns whether it used the wheel; if not, the controls above it are asked.
    virtual bool wheeled(Vec2 /*notches*/) { return false; }

    int holders_ = 0;
    double releaseTime_ = -1;  // unscaled seconds
};

}  // namespace pellion::ui
