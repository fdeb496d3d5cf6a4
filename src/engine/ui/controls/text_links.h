#pragma once

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

#include <optional>
#include <string>

namespace pellion::ui {

/// Makes the <link=TARGET> spans of the Text on its object clickable.
class TextLinks final : public Control {
public:
    Event<const std::string&> onLinkClicked;  // with the target

    TextLinks();

    bool covers(const Box& box, Vec2 point) const override;
    /// A point (from the pivot) on the link with this label.
    std::optional<Vec2> pointOn(const Box& box, const std::string& label) const;

private:
    void clicked(const Touch& touch) override;
    std::optional<std::string> targetAt(const Box& box, Vec2 point) const;
};

}  // namespace pellion::ui
