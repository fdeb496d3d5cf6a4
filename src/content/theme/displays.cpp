// The builder's words, pictures and readings.
#include "content/theme/builder.h"
#include "content/theme/motion.h"

namespace pellion::ui {

Builder Builder::lettering(Name name, Words words, const Font* font, float size) const
{
    // Starts with no size and takes that of its words, until a caller stretches or spans it.
    const Builder made = widget(std::move(name), {}).fitContent();
    auto& text = made.add<Text>();
    text.text = std::move(words);
    text.font = font;
    text.fontSize = size;
    // Matters once a caller fixes the rect: long words then get smaller to stay inside a button or
    // card.
    text.shrinkToFit = true;
    return made;
}

Builder Builder::title(Name name, Words words) const
{
    const Builder made = heading(std::move(name), std::move(words)).fontSize(72);
    auto& text = made.get<Text>();
    text.outline = {palette::ink, 3.5f};
    // Replaces the faint shadow from heading() with a solid one that drops further.
    text.shadow = {palette::ink, {0, -5}};
    return made;
}

Builder Builder::heading(Name name, Words words) const
{
    // The size of 40 is only a start; buttons, cards and badges set their own through fontSize().
    const Builder made = lettering(std::move(name), std::move(words), theme::displayFont(), 40);
    auto& text = made.get<Text>();
    text.slant = theme::slant;
    text.letterSpacing = 0.035f;
    text.lineSpacing = 1;
    text.shadow = {palette::ink.withAlpha(0.55f), {0, -2}};
    return made;
}

Builder Builder::body(Name name, Words words) const
{
    const Builder made = lettering(std::move(name), std::move(words), theme::textFont(), 24);
    made.get<Text>().shadow = {palette::ink.withAlpha(0.6f), {0, -1.5f}};
    return made;
}

Builder Builder::caption(Name name, Words words) const
{
    return body(std::move(name), std::move(words)).fontSize(19).color(palette::muted);
}

Builder Builder::number(Name name, Words words) const
{
    // Starts from body() and not heading(), so digits use the text font and lean only because of
    // the slant set below.
    const Builder made = body(std::move(name), std::move(words)).fontSize(36);
    auto& text = made.get<Text>();
    text.slant = theme::slant;
    text.lineSpacing = 1;
    text.outline = {palette::ink, 2};
    return made;
}

Builder Builder::paragraph(Name name, Words words, float width) const
{
    // Wrapping needs a width to break lines at, so it is fixed here in place of the fitted one.
    const Builder made = body(std::move(name), std::move(words)).width(width);
    made.get<Text>().wrap = true;
    made.get<Text>().lineSpacing = 1.35f;
    return made;
}

Builder Builder::image(Name name, Picture picture, Vec2 size) const
{
    // White is the neutral tint: the picture shows its own colours until a caller applies color().
    const Builder made = shape(std::move(name), palette::white, size);
    auto& shown = made.get<Image>();
    shown.sprite = Sprite(std::move(picture));
    shown.fit = Image::Fit::Contain;
    return made;
}

Builder Builder::icon(Name name, Icon icon, float size) const
{
    // Goes through image(), so an icon starts white, keeps its proportions and lets the pointer
    // through.
    return image(std::move(name), iconSprite(icon).resource(), Vec2(size));
}

// The root of every picture, icon and plain surface built here. An empty size is meant for callers
// that stretch the shape or let a layout size it.
Builder Builder::shape(Name name, Color color, Vec2 size, float cornerRadius) const
{
    const Builder made = widget(std::move(name), size);
    auto& shown = made.add<Image>();
    shown.color = color;
    shown.cornerRadius = cornerRadius;
    // Decoration laid over a button must not swallow the press meant for it.
    shown.blocksPointer = false;
    return made;
}

Builder Builder::rays(Name name, float size) const
{
    const Builder made = image(std::move(name), "ui/rays", Vec2(size)).at(anchor::centre);
    made.color(palette::gold.withAlpha(0.6f)).add<SlowSpin>();
    return made;
}

Builder Builder::dial(Name name, Picture face, float size) const
{
    const Builder made = image(std::move(name), std::move(face), Vec2(size));
    // The needle's rect covers the whole face, so its picture has to be drawn to the same frame.
    // Nothing here turns it; a caller finds it by the name "needle".
    made.image("needle", "ui/dials/needle").stretch();
    return made;
}

Builder Builder::badge(Name name, Words words, Color color) const
{
    const Builder made = plate(std::move(name)).color(color);
    made.get<Image>().cornerRadius = 5;
    // The width follows the words, with 16 spare at each side and 4 above and below.
    made.asRow(6).padding(Insets::sides(16, 4)).fitContent();
    made.heading("label", std::move(words)).fontSize(26);
    return made;
}

Builder Builder::chip(Name name, Picture picture, Words words) const
{
    const Builder made = plate(std::move(name)).size(190, 52).color(palette::ink.withAlpha(0.85f));
    made.get<Image>().border = {palette::edge, 2};
    // The picture is 60 wide and starts 10 outside the left edge, so it ends at 50. The label
    // begins at 54, just clear of it.
    made.number("label", std::move(words)).fontSize(30).stretch({54, 4, 16, 4});
    made.image("picture", std::move(picture), {60, 60}).at(anchor::left, {-10, 0});
    return made;
}

Builder Builder::coinChip(Name name, Words words) const
{
    const Builder made = chip(std::move(name), "ui/rewards/coin", std::move(words));
    made.part("label").color(palette::gold);
    return made;
}

Builder Builder::progressBar(Name name, Color color, float fillAmount) const
{
    Builder made = shape(std::move(name), palette::ink.withAlpha(0.85f), {320, 20}, 5);
    // The track must be fetched and styled before `principal_` is set, because get() leads to the
    // fill afterwards.
    auto& track = made.get<Image>();
    track.slant = theme::slant;
    track.border = {palette::edge, 1.5f};

    // From here on get<Image>() on this builder means the fill, so a caller can move the bar
    // through `fillAmount` without looking up the part. The insets leave the fill 314 by 14 inside
    // the 320 by 20 track.
    made.principal_ = made.shape("fill", color, {}, 3).stretch(Insets::all(3));
    made.get<Image>().slant = theme::slant;
    made.get<Image>().fillAmount = fillAmount;
    return made;
}

Builder Builder::header(Words title, Name backButton) const
{
    // Children line up in the order they are added: back button, stripe, title.
    const Builder made = row("header", 14).at(anchor::topLeft, {theme::margin + 4, -theme::margin + 4});
    // An empty name means a screen without a way back, and the row then starts with the stripe.
    if (!backButton.empty())
        made.iconButton(std::move(backButton), Icon::Back);
    const Builder stripe = made.shape("stripe", palette::orange, {10, 56}, 2);
    stripe.get<Image>().slant = theme::slant;
    made.title("title", std::move(title)).fontSize(64);
    return made;
}

Builder Builder::lockCover(Name name, Words words) const
{
    // A shape lets the pointer through, so the cover changes the look but does not itself stop
    // presses on what lies under it.
    const Builder made = shape(std::move(name), palette::ink.withAlpha(0.7f), {}, 16).stretch();
    // Padlock and words meet at 0.42 of the height.
    made.image("padlock", "ui/rewards/lock").spanning({0.3f, 0.42f}, {0.7f, 0.8f});
    made.paragraph("label", std::move(words)).spanning({0.07f, 0.22f}, {0.93f, 0.42f}).color(palette::gold);
    return made;
}

}  // namespace pellion::ui
