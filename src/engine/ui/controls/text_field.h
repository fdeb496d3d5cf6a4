#pragma once

#include "engine/ui/controls/control.h"

#include <string>

namespace pellion::ui {

/// Takes the keyboard from a press on it until Return, Escape or a press elsewhere. The text is its owner's to keep
/// and to show.
class TextField final : public Control {
public:
    bool hasFocus() const { return hasFocus_; }

    /// The text after this frame's typing. Call it once in every frame.
    std::string edit(std::string text);

private:
    void pressed(const Touch&) override { hasFocus_ = true; }

    bool hasFocus_ = false;
};

}  // namespace pellion::ui
