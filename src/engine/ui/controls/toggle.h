#pragma once

#include "engine/ui/controls/button.h"

namespace pellion::ui {

class ToggleGroup;

/// A button that a click switches on and off.
class Toggle final : public Button {
public:
    /// Raised whenever the value changes, by a click or from code.
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setOn(bool on);

    /// Objects that are shown only while it is on, and only while it is off. Either may be empty.
    void setMarks(Ref<SceneObject> whileOn, Ref<SceneObject> whileOff = {});
    void join(ToggleGroup& group);

private:
    void clicked(const Touch& touch) override;
    void showMarks();

    bool on_ = false;
    Ref<SceneObject> onMark_;
    Ref<SceneObject> offMark_;
    Ref<ToggleGroup> group_;
};

/// Keeps at most one of its toggles on. The one that turns off reports before the one that turns on.
class ToggleGroup final : public Component {
public:
    /// The toggle that is on, if any.
    Ref<Toggle> selected() const;

private:
    friend class Toggle;

    void switchOffAllBut(const Toggle* kept);

    std::vector<Ref<Toggle>> members_;
};

}  // namespace pellion::ui
