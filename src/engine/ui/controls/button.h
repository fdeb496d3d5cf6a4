#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

#include <string>
#include <vector>

namespace pellion::ui {

/// Every press is followed by one release: when the finger lifts, when a scroll view takes the finger over, or when
/// the button is hidden or made unusable.
class Button : public Control {
public:
    /// Keys (by name, as in input.h) that press it as a finger would, while it is shown, usable and uncovered.
    /// Of several buttons with one key, the topmost gets it.
    std::vector<std::string> keys;
    bool catchesHeldKey = false;  // a key that was down before the button appeared presses it too: for pedals
    bool draggable = false;       // raises the drag events, and a drag is then no click

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    Event<const Touch&> onDrag;
    Event<const Touch&> onDragEnd;

    /// Clicks it as a finger would, if it is shown, usable and uncovered; says whether it could.
    bool clickIfReachable();

protected:
    void clicked(const Touch& touch) override;

private:
    void onCreate() override;
    void pressed(const Touch& touch) override;
    void released() override;
    bool takesDrag(Vec2 direction) const override;
    void dragged(const Touch& touch) override;
    void dragEnded(const Touch& touch) override;
};

}  // namespace pellion::ui
