// The builder's buttons, toggles, sliders and drop-downs.
#include "content/theme/builder.h"

#include "bike/sound/widget_sounds.h"
#include "engine/ui/controls/clicked_when_away.h"

#include <map>

namespace pellion::ui {
namespace {

// Used as the corner radius of the circles, tracks and knobs below, whatever their size.
constexpr float pill = 1000;  // a corner radius that rounds the ends fully

/// The light that falls on the upper half of a face. It is a layer of its own, so the face keeps one plain colour.
void setGloss(const Builder& face, Color light)
{
    // The gloss is the last Image on the object, since face() adds it after the plate's own.
    // Another Image added to the same object would be recoloured in its place, so pictures and
    // icons go on children.
    Image& gloss = *face.object().getAll<Image>().back();
    gloss.color = light;
    // The fade ends in the same hue with no alpha, so the lower half shows the plain face and no
    // second tint.
    gloss.gradient = light.withAlpha(0);
}

// Pairs the button with its click sound, and returns the button so that a caller can go on to tune
// it, as iconButton() does with its reach.
Button& addClickingButton(const Builder& widget)
{
    auto& button = widget.add<Button>();
    widget.add<PlayButtonClickSound>();
    return button;
}

std::string capText(const std::string& key)
{
    static const std::map<std::string, std::string> shortNames{
        {"Escape", "Esc"}, {"Return", "Enter"}, {"Left Shift", "Shift"}, {"Left Ctrl", "Ctrl"}};
    const auto found = shortNames.find(key);
    // A key with no short name is shown as it is: "Left Shift" gives "Shift", while "Space" stays
    // "Space".
    return found == shortNames.end() ? key : found->second;
}

}  // namespace

Builder Builder::face(Name name, Color color, Vec2 size) const
{
    const Builder made = plate(std::move(name)).size(size.x, size.y).color(color);
    auto& base = made.get<Image>();
    base.cornerRadius = 10;
    base.shadow = {Color::hex(0x040816, 0.6f), {0, -5}, 2};

    auto& gloss = made.add<Image>();
    // White light would turn the dark faces grey.
    setGloss(made, color == palette::raised ? Color::hex(0x5c8cff, 0.4f) : palette::white.withAlpha(0.24f));
    gloss.border = {palette::white, 2};
    // Slant and radius are copied once. Whoever reshapes the face later must change both layers,
    // as tileButton() does, or the gloss no longer matches its outline.
    gloss.slant = base.slant;
    gloss.cornerRadius = base.cornerRadius;
    gloss.blocksPointer = false;
    return made;
}

Builder Builder::labelledFace(Name name, Words words, Color color, Vec2 size) const
{
    const Builder made = face(std::move(name), color, size);
    // The lettering follows the height given here: 76 makes it 42.56 and 68 makes it 38.08. A
    // later size() does not work it out again.
    made.heading("label", std::move(words)).fontSize(size.y * 0.56f).stretch(Insets::sides(20, 12));
    return made;
}

Builder Builder::primaryButton(Name name, Words words) const
{
    const Builder made = labelledFace(std::move(name), std::move(words), palette::amber, {280, 76});
    // face() has already lit the gloss in white; this puts a yellow light on the same layer.
    setGloss(made, Color::hex(0xfff25c, 0.7f));
    made.get<Text>().color = palette::ink;
    // The letters are now dark themselves, so the dark shadow that heading() gave them is cleared.
    made.get<Text>().shadow = {};
    addClickingButton(made.fontSize(46));
    return made;
}

Builder Builder::secondaryButton(Name name, Words words) const
{
    const Builder made = labelledFace(std::move(name), std::move(words), palette::blue, {240, 68});
    addClickingButton(made);
    return made;
}

Builder Builder::videoButton(Name name, Words words) const
{
    // The size must be set before withIcon(), which measures the height to place the icon. The
    // lettering keeps the 38.08 that it got from the first height of 68.
    return secondaryButton(std::move(name), std::move(words))
        .size(300, 76)
        .color(palette::violet)
        .withIcon(Icon::Video);
}

Builder Builder::iconButton(Name name, Icon icon) const
{
    const Builder made = face(std::move(name), palette::blue, {84, 68});
    // The middle 60% of an 84 by 68 face is 50.4 by 40.8. The icon keeps its proportions inside
    // it, because image() fits pictures by containing them.
    made.icon("icon", icon).spanning({0.2f, 0.2f}, {0.8f, 0.8f});
    addClickingButton(made).reach = 6;
    return made;
}

Builder Builder::tileButton(Name name, Picture picture, Words words) const
{
    const Builder made = face(std::move(name), palette::raised, {150, 136});
    // Both layers, base and gloss, are straightened and rounded alike.
    for (const auto& layer : made.object().getAll<Image>()) {
        layer->slant = 0;
        layer->cornerRadius = 16;
    }
    // Picture and label share the border at 0.28 of the height, so they meet without overlapping.
    // Moving one means moving the other.
    made.image("picture", std::move(picture)).spanning({0.08f, 0.28f}, {0.92f, 0.96f});
    made.heading("label", std::move(words)).fontSize(28).spanning({0.07f, 0.05f}, {0.93f, 0.28f});
    addClickingButton(made);
    return made;
}

Builder Builder::card(Name name, Picture picture, Words words) const
{
    const Builder made = panel(std::move(name)).size(264, 360);
    auto& shown = made.image("picture", std::move(picture)).stretch(Insets::all(4)).get<Image>();
    // Overrides the Contain fit from image(), so that the picture fills the card and leaves no
    // bare strips.
    shown.fit = Image::Fit::Cover;
    shown.cornerRadius = 14;

    auto& shade = made.shape("shade", palette::ink, {}, 14).stretch(Insets::all(4)).get<Image>();
    // Stretched over the card first, then cut to its lowest 24%. The label below ends at 0.21, so
    // the words stay on the dark band.
    shade.object().get<Rect>()->anchorMax.y = 0.24f;
    shade.color = palette::ink.withAlpha(0.8f);
    made.heading("label", std::move(words)).fontSize(46).spanning({0.07f, 0.03f}, {0.93f, 0.21f});
    return made;
}

Builder Builder::cardButton(Name name, Picture picture, Words words) const
{
    const Builder made = card(std::move(name), std::move(picture), std::move(words));
    addClickingButton(made);
    return made;
}

// Built from a bare button with no click sound, unlike the others. A square size with pill corners
// makes it a circle.
Builder Builder::holdButton(Name name, Icon icon, float size) const
{
    const Builder made = shape(std::move(name), palette::ink.withAlpha(0.42f), Vec2(size), pill);
    auto& ring = made.shape("ring", palette::white.withAlpha(0.8f), {}, pill).stretch().get<Image>();
    ring.hollow = true;
    ring.border = {palette::white, 3.5f};
    made.icon("icon", icon).spanning({0.25f, 0.25f}, {0.75f, 0.75f});

    auto& button = made.add<Button>();
    button.catchesHeldKey = true;
    button.reach = 8;
    button.look.pressed = palette::gold;
    button.look.pressedScale = 0.92f;
    return made;
}

Builder Builder::touchArea(Name name) const
{
    const Builder made = group(std::move(name)).stretch();
    // The button has no look of its own, so the area reacts to touch without drawing anything.
    made.add<Button>().look = Look::none();
    return made;
}

Builder Builder::toggle(Name name, bool on) const
{
    const Builder made = shape(std::move(name), palette::ink, {96, 48}, pill);
    made.get<Image>().border = {palette::edge, 2};
    const Builder onMark = made.shape("on", palette::green, {}, pill).stretch();
    // Each state has its own knob, so nothing slides. A knob of 38 in a track of 48 leaves 5 above
    // and below, which the 5 at the side matches.
    onMark.shape("knob", palette::white, {38, 38}, pill).at(anchor::right, {-5, 0});
    const Builder offMark = made.shape("off", palette::grey, {38, 38}, pill).at(anchor::left, {5, 0});

    auto& control = made.add<Toggle>();
    control.reach = 8;
    control.setOn(on);
    control.setMarks(onMark, offMark);
    made.add<PlaySoundOnToggle>();
    return made;
}

Builder Builder::radioGroup(Name name, float spacing) const
{
    const Builder made = row(std::move(name), spacing);
    made.add<ToggleGroup>();
    return made;
}

Builder Builder::asOption(Builder mark) const
{
    auto& control = add<Toggle>();
    control.setMarks(mark);
    add<PlayButtonClickSound>();
    // The group is looked up at this moment, so the widget must already sit somewhere under a
    // radioGroup(). Without one, the toggle stands alone and does not exclude its neighbours.
    if (const auto choices = object_->getInParents<ToggleGroup>())
        control.join(*choices);
    return *this;
}

Builder Builder::cardOption(Name name, Picture picture, Words words) const
{
    const Builder made = card(std::move(name), std::move(picture), std::move(words));
    // The disc and tick are children of the highlight, so the one mark given to asOption() carries
    // them all.
    const Builder mark = made.highlight("selected");
    const Builder disc = mark.shape("disc", palette::gold, {48, 48}, pill).at(anchor::topRight, {-14, -14});
    disc.icon("tick", Icon::Tick, 30).color(palette::ink);
    return made.asOption(mark);
}

Builder Builder::highlight(Name name) const
{
    // Negative insets push the frame 3 units beyond its parent on each side.
    const Builder made = shape(std::move(name), palette::white, {}, 20).stretch(Insets::all(-3));
    auto& frame = made.get<Image>();
    frame.hollow = true;
    frame.border = {palette::gold, 6};
    frame.shadow = {palette::amber.withAlpha(0.8f), {}, 14};
    return made;
}

Builder Builder::slider(Name name, float minValue, float maxValue) const
{
    const Builder made = widget(std::move(name), {280, 44});
    // The widget is 44 high for the finger's sake, but 15 off the top and bottom leaves a track of
    // 14. The handle belongs to the widget and the fill to the track, so the 32 handle may stand
    // out above and below.
    const Builder track = made.shape("track", palette::ink, {}, pill).stretch(Insets::sides(0, 15));
    track.get<Image>().border = {palette::edge, 1.5f};

    auto& control = made.add<Slider>();
    control.minValue = minValue;
    control.maxValue = maxValue;
    control.reach = 12;
    control.fill = track.shape("fill", palette::cyan, {}, pill).stretch();
    const Builder handle = made.shape("handle", palette::white, {32, 32}, pill);
    handle.get<Image>().shadow = {palette::ink.withAlpha(0.6f), {0, -2}, 4};
    control.handle = handle;
    return made;
}

Builder Builder::dropdown(Name name, std::vector<std::string> options) const
{
    // The face shows the first option, or nothing when the list is empty. This reads `options`
    // before it is moved into the control below.
    const Builder made =
        labelledFace(std::move(name), options.empty() ? "" : options.front(), palette::blue, {280, 52});
    // The arrow takes 26 units, 20 from the right edge, so it reaches 46 inward. The label's right
    // inset of 54 keeps 8 clear of it.
    made.part("label").stretch({24, 8, 54, 8}).align(anchor::left);
    made.icon("icon", Icon::Down, 26).at(anchor::right, {-20, 0});

    auto& control = made.add<Dropdown>();
    control.options = std::move(options);
    control.label = made;
    control.listColor = palette::panel;
    control.chosenColor = palette::blue;
    return made;
}

Builder Builder::settingRow(Name name, Icon icon, Words words) const
{
    const Builder made = shape(std::move(name), palette::raised.withAlpha(0.55f), {560, 64}, 12);
    made.asRow(14).padding({18, 0, 24, 0});
    made.icon("icon", icon, 34).color(palette::cyan);
    made.heading("label", std::move(words)).fontSize(32);
    // Takes up the spare width, so a control that the caller adds next lands at the right end of
    // the row.
    made.spacer();
    return made;
}

Builder Builder::leadWith(Sprite sprite, Color tint) const
{
    // Needs a sized widget with a "label" part, as labelledFace() makes. At a height of 76 the
    // side is 42.56, the inset 23.41, and the label starts at 71.97, 6 past the icon. From a
    // height of about 79 the side stays at 44.
    const float side = std::min(rect().size.y * 0.56f, 44.0f);
    const float inset = side * 0.55f;
    image("icon", sprite.resource(), Vec2(side)).at(anchor::left, {inset, 0}).color(tint);
    part("label").stretch({inset + side + 6, 12, 20, 12});
    return *this;
}

Builder Builder::withIcon(Icon icon) const
{
    // The icon takes the label's colour as it is now; recolouring the words afterwards leaves the
    // icon behind.
    return leadWith(iconSprite(icon), get<Text>().color);
}

Builder Builder::withPicture(Picture picture) const
{
    // White leaves the picture's own colours alone.
    return leadWith(Sprite(std::move(picture)), palette::white);
}

Builder Builder::key(std::string key) const
{
    // Only the first key gets a cap. After key("Return") and then key("Space"), both are in the
    // button's list, but the cap still reads "Enter".
    if (!object_->findChild("keyCap")) {
        const Builder cap = Builder(*object_).shape("keyCap", Color::hex(0xe8eeff), {}, 5);
        // With its pivot at the centre, the cap straddles the button's bottom edge, half in and
        // half out.
        cap.asRow().padding(Insets::sides(7, 1)).fitContent().at(anchor::bottom).pivot(anchor::centre);
        cap.get<Image>().shadow = {palette::ink.withAlpha(0.8f), {0, -2}};
        cap.lettering("keyName", capText(key), theme::textFont(), 14).color(palette::ink);
    }
    return quietKey(std::move(key));
}

// Adds a key without showing it. Keys pile up and none is replaced, and the widget must have its
// Button by now.
Builder Builder::quietKey(std::string key) const
{
    get<Button>().keys.push_back(std::move(key));
    return *this;
}

Builder Builder::clickedWhenAway() const
{
    object_->add<ClickedWhenAway>();
    return *this;
}

Builder Builder::onClick(const Tracked& owner, std::function<void()> action) const
{
    get<Button>().onClick.add(owner, std::move(action));
    return *this;
}

}  // namespace pellion::ui
