#pragma once

#include "engine/ui/controls/button.h"

namespace pellion::ui {

class Text;

/// A button that opens a list of options over everything else. The list is made in the label's font, and its entries
/// are named after this object with their index ("steering.1"). A key of its own steps it to the next option, and
/// from the last back to the first.
class Dropdown final : public Button {
public:
    std::vector<std::string> options;
    Ref<Text> label;  // shows the chosen option

    Color listColor{0.08f, 0.1f, 0.16f, 1};
    Color chosenColor{0.2f, 0.45f, 0.9f, 1};  // behind the chosen entry, and round the list
    float cornerRadius = 8;

    /// Raised whenever the value changes, by the pointer or from code.
    Event<int> onValueChanged;

    int value() const { return value_; }
    /// Clamps to the options.
    void setValue(int index);

    void arrangeParts() override;

private:
    void onDisable() override;
    void clicked(const Touch& touch) override;
    void open();
    void addEntry(SceneObject& list, int index);
    void close();

    int value_ = 0;
    Ref<SceneObject> popup_;
};

}  // namespace pellion::ui
