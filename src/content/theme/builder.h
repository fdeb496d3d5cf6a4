#pragma once

#include "content/theme/icon.h"
#include "content/theme/theme.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace pellion::ui {

/// A handle on one widget. It makes children in the game's look, places its widget, and turns into a `Ref` to the
/// widget's object or to any of its components:
///
///     auto hud = ui::Builder(root).canvas("hud");
///     refs.scoreText = hud.number("scoreText", "0").at(ui::anchor::topRight, {-24, -24});
///     refs.pauseButton = hud.iconButton("pauseButton", Icon::Pause).at(ui::anchor::topLeft, {24, -24}).key("P");
///
/// The screen is at least 1280 x 720 units, +y up. A new widget stands in the middle of its parent, or in the next
/// slot of a row, column or grid. Pictures are resource names, such as "ui/rewards/gift"; an empty name is none.
class Builder {
public:
    using Name = std::string;
    using Words = std::string;
    using Picture = std::string;

    /// Builds under any object: a scene's root, or a template's.
    Builder(SceneObject& object);

    // Containers

    Builder canvas(Name name, int sortOrder = 0) const;
    /// Invisible; fills its parent until it is given a size.
    Builder group(Name name) const;
    /// Fills the screen with a picture that the pointer cannot pass.
    Builder screen(Name name, Picture picture = "ui/backdrop") const;
    /// Dims and blocks whatever is under it.
    Builder overlay(Name name) const;
    /// An overlay with a titled window, which stacks its children and is as tall as they are. Placement and layout
    /// settings go to the window; as a `Text` it is its title.
    Builder dialog(Name name, Words title) const;
    /// A solid framed surface, 400 x 300.
    Builder panel(Name name) const;
    /// A slanted piece of dark glass to put readings on, 240 x 56. The pointer passes through.
    Builder plate(Name name) const;
    /// These three are just big enough for their children until they are given a size.
    Builder row(Name name, float spacing = 20) const;
    Builder column(Name name, float spacing = 12) const;
    Builder grid(Name name, int columns, float spacing = 16) const;
    /// A window, 1200 x 380 for a row and 640 x 400 otherwise, onto a list that its children go into.
    Builder scrollList(Name name, Layout::Kind kind = Layout::Kind::Row, float spacing = 20) const;
    /// In a row or column that has a size: takes up the spare room.
    Builder spacer() const;

    // Words. Each is as big as its text until it is given a size, and then shrinks its text to fit.

    Builder title(Name name, Words words) const;    // 72, leaning capitals with an outline
    Builder heading(Name name, Words words) const;  // 40, leaning capitals
    Builder body(Name name, Words words) const;     // 24
    Builder caption(Name name, Words words) const;  // 19, muted
    Builder number(Name name, Words words) const;   // 36, leaning with an outline: reads over the 3D view
    /// A sentence that wraps at `width`.
    Builder paragraph(Name name, Words words, float width = 540) const;

    // Pictures. The pointer passes through all of them.

    /// Keeps its proportions within `size`.
    Builder image(Name name, Picture picture, Vec2 size = {160, 160}) const;
    Builder icon(Name name, Icon icon, float size = 44) const;
    /// A plain rounded rectangle.
    Builder shape(Name name, Color color, Vec2 size, float cornerRadius = 0) const;
    /// Slowly turning golden rays, to go behind a prize.
    Builder rays(Name name, float size = 460) const;
    /// A face from "ui/dials/" with a child "needle", which points up at a z angle of 0.
    Builder dial(Name name, Picture face, float size = 240) const;

    // Readings. As a `Text` each is its words; the bar, as an `Image`, is its fill.

    /// A small slanted flag, such as "NEW" or "LEVEL 3".
    Builder badge(Name name, Words words, Color color = palette::orange) const;
    /// A picture and an amount on a plate, 190 x 52.
    Builder chip(Name name, Picture picture, Words words) const;
    Builder coinChip(Name name, Words words = "0") const;
    /// 320 x 20.
    Builder progressBar(Name name, Color color = palette::cyan, float fillAmount = 0) const;
    /// A screen's title in the top left corner, after a back button if one is named; it is that `Button`.
    Builder header(Words title, Name backButton = {}) const;
    /// Darkens its parent, and shows a padlock over what it takes to open it.
    Builder lockCover(Name name, Words words = {}) const;

    // Controls. A button's parts are its children "label" and "icon"; as an `Image` it is its face, whose `color`
    // may be changed at any time.

    /// Amber, 280 x 76: the one thing that the player is expected to press.
    Builder primaryButton(Name name, Words words) const;
    /// Blue, 240 x 68.
    Builder secondaryButton(Name name, Words words) const;
    /// Violet with a video sign, 300 x 76.
    Builder videoButton(Name name, Words words) const;
    /// Blue, 84 x 68.
    Builder iconButton(Name name, Icon icon) const;
    /// A picture from "ui/rewards/" over a word, 150 x 136. Its picture is the child "picture".
    Builder tileButton(Name name, Picture picture, Words words) const;
    /// A picture from "ui/cards/" or "ui/levels/" with a caption, 264 x 360. Its picture is the child "picture".
    Builder cardButton(Name name, Picture picture, Words words) const;
    /// A round see-through control for riding, which also answers a key that was already down.
    Builder holdButton(Name name, Icon icon, float size = 132) const;
    /// An invisible button that fills its parent.
    Builder touchArea(Name name) const;

    /// A switch, 96 x 48.
    Builder toggle(Name name, bool on = false) const;
    /// A row of whose `option`s and `cardOption`s at most one is on.
    Builder radioGroup(Name name, float spacing = 20) const;
    Builder cardOption(Name name, Picture picture, Words words) const;
    /// A glowing gold frame round its parent, to show that it is the chosen one.
    Builder highlight(Name name) const;
    /// 280 x 44.
    Builder slider(Name name, float minValue = 0, float maxValue = 1) const;
    /// 280 x 52.
    Builder dropdown(Name name, std::vector<std::string> options) const;
    /// A line of a form, 560 x 64: a caption on the left, and then its children on the right.
    Builder settingRow(Name name, Icon icon, Words words) const;

    // Settings of this widget

    /// Pins the widget's own `anchor` point to the parent's, plus an offset. This takes it out of a parent's layout.
    Builder at(Vec2 anchor, Vec2 offset = {}) const;
    /// Shifts it from its anchor or its slot.
    Builder offset(Vec2 offset) const;
    /// The point that it turns and scales about, and that `at` pins; call it after `at`.
    Builder pivot(Vec2 pivot) const;
    Builder size(float width, float height) const;
    Builder width(float width) const;
    Builder height(float height) const;
    /// Fills the parent, less the margins, whatever layout the parent has.
    Builder stretch(Insets margins = {}) const;
    /// Takes a share of the spare room in its row or column.
    Builder flexible(float share = 1) const;
    Builder scale(float factor) const;
    Builder turn(float degrees) const;
    Builder hidden() const;
    Builder color(Color color) const;
    Builder opacity(float opacity) const;
    /// Of its words, or of a button's.
    Builder fontSize(float size) const;
    /// Of a text's words, or of a layout's children.
    Builder align(Vec2 alignment) const;
    /// These two make a panel, plate or any other widget line up its own children.
    Builder asRow(float spacing = 12) const;
    Builder asColumn(float spacing = 12) const;
    /// Takes the size of its children and padding.
    Builder fitContent() const;
    Builder padding(Insets padding) const;
    Builder spacing(float spacing) const;
    /// Puts a picture before a button's words.
    Builder withIcon(Icon icon) const;
    Builder withPicture(Picture picture) const;
    /// Binds a key (by its SDL name) to a button. The first one is shown on a small key cap.
    Builder key(std::string key) const;
    /// The same without a key cap.
    Builder quietKey(std::string key) const;
    /// Has the button clicked when the application loses the player's attention, if it can be reached then.
    Builder clickedWhenAway() const;
    /// Calls `action` at each click for as long as `owner` lives.
    Builder onClick(const Tracked& owner, std::function<void()> action) const;

    // What was built

    SceneObject& object() const { return *object_; }
    /// The object that children are made under: a dialog's window, a scroll list's content, else the widget itself.
    Builder content() const { return *content_; }
    /// A descendant, by name.
    Builder part(std::string_view name) const { return object_->descendant(name); }

    template <class T, class... Args>
    T& add(Args&&... args) const
    {
        return object_->add<T>(std::forward<Args>(args)...);
    }

    /// The widget's `T`: its own, or else the first among its parts. A fault when it has none.
    template <class T>
    T& get() const
    {
        Ref<T> found = principal_->get<T>();
        if (!found)
            found = object_->getInChildren<T>(Search::IncludeHidden);
        if (!found)
            throwMissing(typeid(T));
        return *found;
    }

    template <class T>
    operator Ref<T>() const
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object_;
        else
            return get<T>();
    }

private:
    [[noreturn]] void throwMissing(const std::type_info& type) const;
    Rect& rect() const;
    Layout& layout() const;
    Builder widget(Name name, Vec2 size) const;
    Builder lettering(Name name, Words words, const Font* font, float size) const;
    Builder face(Name name, Color color, Vec2 size) const;
    Builder labelledFace(Name name, Words words, Color color, Vec2 size) const;
    Builder card(Name name, Picture picture, Words words) const;
    Builder spanning(Vec2 from, Vec2 to) const;
    Builder leadWith(Sprite sprite, Color tint) const;
    Builder asOption(Builder mark) const;

    Ref<SceneObject> object_;
    Ref<SceneObject> placed_;     // what the placement settings move
    Ref<SceneObject> content_;    // where children go
    Ref<SceneObject> principal_;  // where a component is looked for first
};

}  // namespace pellion::ui
