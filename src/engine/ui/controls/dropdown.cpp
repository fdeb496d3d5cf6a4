/*
 * Shows the chosen option on a button and builds the list of options afresh at each opening.
 * open() hangs a popup with a canvas of its own under this object, holding a large button that
 * dismisses it and then the list with an entry for each option. An entry's click closes the popup
 * and goes through setValue(), which updates the label before it tells the listeners.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace pellion::ui {

namespace {

constexpr int listSortOrder = 30000;
constexpr float gap = 4;  // units between the button and the list, and round the entries

}  // namespace

void Dropdown::setValue(int index)
{
    // The upper limit is applied first: with no options it is -1, which the outer max lifts back
    // to 0. The value is thus never negative, and arrangeParts() leaves the label alone.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (index == value_)
        return;
    value_ = index;
    arrangeParts();
    onValueChanged.raise(index);
}

void Dropdown::arrangeParts()
{
    if (label && value_ < static_cast<int>(options.size()))
        label->text = options[value_];
}

void Dropdown::onDisable()
{
    Button::onDisable();
    close();
}

void Dropdown::clicked(const Touch& touch)
{
    // A key has nothing to point at an entry of the list with, so it steps to the next option instead.
    if (touch.byKey && !options.empty())
        setValue((value_ + 1) % static_cast<int>(options.size()));
    else
        open();
    Button::clicked(touch);
}

void Dropdown::open()
{
    popup_ = object().addChild("popup");
    popup_->add<Canvas>().sortOrder = listSortOrder;

    // Large enough to cover the screen from wherever the button is.
    auto& outside = popup_->addChild(object().name + ".outside");
    outside.add<Rect>().size = canvasSize() * 4.0f;
    auto& dismiss = outside.add<Button>();
    dismiss.keys = {std::string(input::backKey)};
    dismiss.onClick.add(*this, [this] { close(); });

    auto& list = popup_->addChild("list");
    auto& panel = list.add<Image>();
    panel.color = listColor;
    panel.cornerRadius = cornerRadius;
    panel.border = {chosenColor, 1.5f};
    panel.shadow = {colors::black.withAlpha(0.5f), {0, -4}, 12};
    auto& column = list.add<Layout>();
    column.kind = Layout::Kind::Column;
    column.padding = Insets::all(gap);
    column.stretchAcross = true;
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        addEntry(list, index);

    auto& rect = list.add<Rect>();
    rect.fitHeight = true;
    rect.place(anchor::bottom, {0, -gap}, sizeOf(object()));
    rect.pivot = anchor::top;
    // The list hangs below the button unless its lower edge would fall under the screen's bottom
    // at y = 0; then it stands above, growing upwards from its bottom pivot.
    if (screenBox(list).min.y < 0) {
        rect.place(anchor::top, {0, gap}, rect.size);
        rect.pivot = anchor::bottom;
    }
}

void Dropdown::addEntry(SceneObject& list, int index)
{
    auto& entry = list.addChild(object().name + "." + std::to_string(index));
    entry.add<Rect>().size = sizeOf(object());
    auto& plate = entry.add<Image>();
    plate.color = index == value_ ? chosenColor : listColor;
    // Less the padding round the entries, so that the corners run parallel to the panel's: 8 - 4 =
    // 4.
    plate.cornerRadius = std::max(cornerRadius - gap, 0.0f);

    auto& button = entry.add<Button>();
    // The usual 1.12 hardly shows on the dark list colour: it takes a green of 0.1 to 0.112, where
    // 1.7 takes it to 0.17.
    button.look.hovered = index == value_ ? button.look.hovered : Color{1.7f, 1.7f, 1.7f};
    button.onClick.add(*this, [this, index] {
        // Closed first, so that listeners to the new value already find the list gone.
        close();
        setValue(index);
    });

    auto& caption = entry.addChild("label");
    caption.add<Rect>().stretch(Insets::sides(12, 0));
    auto& text = caption.add<Text>();
    text.text = options[index];
    text.shrinkToFit = true;
    if (label) {
        text.font = label->font;
        text.fontSize = label->fontSize;
        text.slant = label->slant;
        text.letterSpacing = label->letterSpacing;
        text.alignment = label->alignment;
    }
}

void Dropdown::close()
{
    if (popup_) {
        // Control::answers() is false under a disabled canvas, so the entries stop answering at
        // once, whenever the destruction takes effect.
        popup_->get<Canvas>()->setEnabled(false);
        popup_->destroy();
    }
    popup_ = {};
}

}  // namespace pellion::ui
