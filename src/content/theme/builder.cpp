// The builder's settings and containers. Its words and pictures are in displays.cpp, its controls in controls.cpp.
#include "content/theme/builder.h"

#include "content/theme/motion.h"
#include "engine/base/fault.h"

namespace pellion::ui {

// All four references start out on the same object. dialog and scrollList then redirect some of
// them, which is why each setting below has to choose the right one.
Builder::Builder(SceneObject& object) : object_(object), placed_(object), content_(object), principal_(object) {}

// Must not return: get dereferences its result straight after this call.
void Builder::throwMissing(const std::type_info& type) const
{
    throw Fault("the widget " + object_->describe() + " has no " + typeName(type));
}

// Placement works on placed_, which for a dialog is its window and not the overlay that fills the
// screen.
Rect& Builder::rect() const
{
    return rectOf(*placed_);
}

// Created on first use, so padding or spacing alone is enough to give a widget a layout. It
// belongs to content_: for a scroll list that is the list inside, not the window.
Layout& Builder::layout() const
{
    const auto existing = content_->get<Layout>();
    return existing ? *existing : content_->add<Layout>();
}

Builder Builder::widget(Name name, Vec2 size) const
{
    SceneObject& child = content_->addChild(std::move(name));
    child.add<Rect>().size = size;
    return child;
}

Builder Builder::canvas(Name name, int sortOrder) const
{
    SceneObject& child = content_->addChild(std::move(name));
    child.add<Canvas>().sortOrder = sortOrder;
    return child;
}

Builder Builder::group(Name name) const
{
    const Builder made = widget(std::move(name), {});
    // This is the Rect's own stretch. The builder's would also set ignoresLayout and so take the
    // group out of a parent's row or column.
    made.rect().stretch();
    return made;
}

Builder Builder::screen(Name name, Picture picture) const
{
    const Builder made = group(std::move(name));
    auto& image = made.add<Image>();
    image.sprite = Sprite(std::move(picture));
    image.fit = Image::Fit::Cover;
    return made;
}

Builder Builder::overlay(Name name) const
{
    // The second stretch, the builder's, makes the overlay ignore a parent's layout, so it covers
    // the parent even inside a row or column.
    const Builder made = group(std::move(name)).stretch();
    made.add<Image>().color = palette::dim;
    return made;
}

Builder Builder::dialog(Name name, Words title) const
{
    Builder made = overlay(std::move(name));
    // The width must come after fitContent, which turns on fitting in both directions. width turns
    // it off again for one, so the window stays 660 wide while its height follows its children.
    const Builder window = made.panel("window").asColumn(18).padding({40, 62, 40, 34}).fitContent().width(660);
    window.offset({0, -14}).add<PopIn>();

    // `at` keeps the ribbon out of the window's column. With its pivot then moved to its centre,
    // the 72-high ribbon straddles the window's top edge, 36 above and 36 below.
    const Builder ribbon = window.face("ribbon", palette::orange, {}).at(anchor::top).pivot(anchor::centre);
    ribbon.asRow().padding(Insets::sides(56, 0)).fitContent().height(72);
    ribbon.heading("title", std::move(title)).fontSize(54);

    // From here on, children and placement go to the window, while hiding, opacity and added
    // components still go to the overlay. principal_ stays on the overlay too, so color finds the
    // dimming first; a Text is found among the parts, where the title was built first.
    made.placed_ = window;
    made.content_ = window;
    return made;
}

Builder Builder::panel(Name name) const
{
    const Builder made = widget(std::move(name), {400, 300});
    auto& image = made.add<Image>();
    image.color = palette::panel;
    image.gradient = Color::hex(0x0f1836);
    image.cornerRadius = 18;
    image.border = {palette::edge, 2};
    image.shadow = {colors::black.withAlpha(0.45f), {0, -8}, 22};
    return made;
}

Builder Builder::plate(Name name) const
{
    const Builder made = shape(std::move(name), palette::glass, {240, 56}, 8);
    made.get<Image>().slant = theme::slant;
    return made;
}

Builder Builder::row(Name name, float spacing) const
{
    return widget(std::move(name), {}).asRow(spacing).fitContent();
}

Builder Builder::column(Name name, float spacing) const
{
    return widget(std::move(name), {}).asColumn(spacing).fitContent();
}

Builder Builder::grid(Name name, int columns, float spacing) const
{
    // Starts as a row for its spacing and fitting, and then only changes the kind.
    const Builder made = row(std::move(name), spacing);
    made.layout().kind = Layout::Kind::Grid;
    made.layout().columns = columns;
    return made;
}

Builder Builder::scrollList(Name name, Layout::Kind kind, float spacing) const
{
    // Only a Row scrolls sideways. A Grid or a Column gets the 640 x 400 window and scrolls
    // vertically.
    const bool sideways = kind == Layout::Kind::Row;
    Builder made = widget(std::move(name), sideways ? Vec2(1200, 380) : Vec2(640, 400));
    // The padding keeps the entries' glows and shadows clear of the window's edge.
    const Builder list = made.row("content", spacing).at(sideways ? anchor::left : anchor::top);
    list.padding(Insets::all(16)).layout().kind = kind;

    auto& view = made.add<ScrollView>();
    view.content = list;
    view.horizontal = sideways;
    view.vertical = !sideways;
    // Only content_ moves to the list. Size and place still apply to the window, but padding,
    // spacing and align reach the list.
    made.content_ = list;
    return made;
}

Builder Builder::spacer() const
{
    return widget("spacer", {}).flexible();
}

Builder Builder::at(Vec2 anchor, Vec2 offset) const
{
    rect().place(anchor, offset, rect().size);
    rect().ignoresLayout = true;
    return *this;
}

Builder Builder::offset(Vec2 offset) const
{
    // Sets the position rather than adding to it, so a second call replaces the first. The offset
    // given to `at` is kept separately in the Rect.
    placed_->setLocalPosition(Vec3(offset, 0));
    return *this;
}

Builder Builder::pivot(Vec2 pivot) const
{
    rect().pivot = pivot;
    return *this;
}

Builder Builder::size(float width, float height) const
{
    return this->width(width).height(height);
}

Builder Builder::width(float width) const
{
    Rect& box = rect();
    box.size.x = width;
    box.fitWidth = false;
    // Brings a stretched widget's two anchors together, so that the width is its own and not the
    // parent's: anchors 0 and 1 both become 0.5. A widget pinned to the right edge stays there, as
    // (1 + 1) / 2 is 1.
    box.anchorMin.x = box.anchorMax.x = (box.anchorMin.x + box.anchorMax.x) / 2;
    return *this;
}

Builder Builder::height(float height) const
{
    Rect& box = rect();
    box.size.y = height;
    box.fitHeight = false;
    box.anchorMin.y = box.anchorMax.y = (box.anchorMin.y + box.anchorMax.y) / 2;
    return *this;
}

Builder Builder::stretch(Insets margins) const
{
    Rect& box = rect();
    box.stretch(margins);
    // A leftover fit would let the content decide the size again. Among stretch, fitContent, width
    // and height, the last call wins.
    box.fitWidth = false;
    box.fitHeight = false;
    box.ignoresLayout = true;
    return *this;
}

Builder Builder::spanning(Vec2 from, Vec2 to) const
{
    // Has to come first, since it sets the anchors for the full parent, which the next two lines
    // then narrow.
    stretch();
    rect().anchorMin = from;
    rect().anchorMax = to;
    return *this;
}

Builder Builder::flexible(float share) const
{
    rect().flexible = share;
    return *this;
}

Builder Builder::scale(float factor) const
{
    placed_->setLocalScale(Vec3(factor));
    return *this;
}

Builder Builder::turn(float degrees) const
{
    placed_->setLocalEuler({0, 0, degrees});
    return *this;
}

Builder Builder::hidden() const
{
    object_->hide();
    return *this;
}

Builder Builder::color(Color color) const
{
    get<Graphic>().color = color;
    return *this;
}

Builder Builder::opacity(float opacity) const
{
    // Reuses a Group that is already there, so repeated calls change one value instead of adding
    // components.
    const auto existing = object_->get<Group>();
    (existing ? *existing : add<Group>()).opacity = opacity;
    return *this;
}

Builder Builder::fontSize(float size) const
{
    auto& text = get<Text>();
    // Outline and shadow grow with the letters. A title made at 72 and set to 170 gets both about
    // 2.36 times as large. The old size must be read before it is overwritten.
    const float growth = size / text.fontSize;
    text.fontSize = size;
    text.outline.width *= growth;
    text.shadow.offset *= growth;
    return *this;
}

Builder Builder::align(Vec2 alignment) const
{
    // Looks for a layout without creating one, unlike layout(). A widget with both a layout and
    // words has its children aligned, not its words.
    if (const auto list = content_->get<Layout>())
        list->alignment = alignment;
    else
        get<Text>().alignment = alignment;
    return *this;
}

Builder Builder::asRow(float spacing) const
{
    layout().kind = Layout::Kind::Row;
    // The spacing is set even when the caller gives none, so an earlier call to spacing is
    // overwritten with the default of 12.
    return this->spacing(spacing);
}

Builder Builder::asColumn(float spacing) const
{
    layout().kind = Layout::Kind::Column;
    return this->spacing(spacing);
}

Builder Builder::fitContent() const
{
    rect().fitWidth = true;
    rect().fitHeight = true;
    return *this;
}

Builder Builder::padding(Insets padding) const
{
    layout().padding = padding;
    return *this;
}

Builder Builder::spacing(float spacing) const
{
    layout().spacing = spacing;
    return *this;
}

}  // namespace pellion::ui
