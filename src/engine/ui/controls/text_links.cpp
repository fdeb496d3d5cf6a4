/*
 * Finds links by laying the text out again and making a box for each character that belongs to
 * one. Hit tests, clicks and pointOn() all use these boxes, so a link broken over several lines
 * needs no special case. Points and boxes share the object's local space, which is why clicked()
 * converts the touch first.
 */
#include "engine/ui/controls/text_links.h"

#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace pellion::ui {

namespace {

struct LinkCell {
    // Borrowed from the text's links, so cells are used at once and not kept.
    const Link* link;
    Box box;
};

/// One for each character of a link.
std::vector<LinkCell> linkCells(const SceneObject& object, const Box& box)
{
    const Text& text = *object.get<Text>();
    const TypesetText& words = text.typesetIn(box.size());
    std::vector<LinkCell> cells;
    for (const PlacedCharacter& character : words.characters) {
        if (character.style.link >= 0) {
            // At a size of 20 it reaches from 8 units below the pen to 22 above, and is as wide as
            // the character's advance.
            const Box cell{{0, -0.4f * words.size}, {character.advance, 1.1f * words.size}};
            cells.push_back({&text.styled().links[character.style.link], cell.moved(box.min + character.pen)});
        }
    }
    return cells;
}

}  // namespace

TextLinks::TextLinks()
{
    look = Look::none();
}

bool TextLinks::covers(const Box& box, Vec2 point) const
{
    return targetAt(box, point).has_value();
}

std::optional<Vec2> TextLinks::pointOn(const Box& box, const std::string& label) const
{
    for (const LinkCell& cell : linkCells(object(), box)) {
        if (cell.link->label == label)
            return cell.box.centre();
    }
    return std::nullopt;
}

void TextLinks::clicked(const Touch& touch)
{
    if (const auto target = targetAt(placeOnScreen(object()).box, toLocalPoint(object(), touch.position)))
        onLinkClicked.raise(*target);
}

std::optional<std::string> TextLinks::targetAt(const Box& box, Vec2 point) const
{
    for (const LinkCell& cell : linkCells(object(), box)) {
        // Grown boxes may overlap; the earlier character in the text then wins.
        if (cell.box.grown(reach).contains(point))
            return cell.link->target;
    }
    return std::nullopt;
}

}  // namespace pellion::ui
