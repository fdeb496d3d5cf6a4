/*
 * Checks the two stages a text passes through: parseMarkup strips the tags and gives each
 * character its style, then typeset places the styled characters in an area. Broken tags and bytes
 * must survive parsing as ordinary text. The placement test tries wrapping and shrinking alone and
 * together, and measures where the characters end up.
 */
#include "engine/ui/text/typesetter.h"

#include <gtest/gtest.h>

namespace pellion::ui {
namespace {

TEST(Markup, TagsAreRemovedAndAllElseIsKept)
{
    // A known tag goes even when it is unclosed or closed twice. A lone <, a colour with too few
    // digits, an unknown tag and an incomplete UTF-8 sequence stay as they were typed.
    const std::pair<const char*, const char*> cases[] = {
        {"<s>3/3", "3/3"},
        {"a <color=#FF0000>b</color></color> c", "a b c"},
        {"1 < 2 <u>and</u> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=#12>x<nonsense>", "<color=#12>x<nonsense>"},
        {"caf\xC3\xA9 \xE2\x82", "caf\xC3\xA9 \xE2\x82"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(parseMarkup(markup).plain, plain);
}

TEST(Markup, ColoursNestAndAnUnclosedTagLastsToTheEnd)
{
    const auto text = parseMarkup("<color=#FF0000>a<color=#00FF00>b</color><s>\xC3\xA9").characters;
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[1].color, colors::green);
    // Closing the inner colour returns to the outer red, which then lasts to the end because it is
    // not closed.
    EXPECT_EQ(text[2].color, colors::red);
    // Two bytes of UTF-8 make one character, so the size above is 3 and not 4.
    EXPECT_EQ(text[2].code, 0xE9u);
    EXPECT_TRUE(text[2].struck && !text[1].struck);
}

TEST(Typesetter, WrappingAndShrinkingKeepATextInsideItsArea)
{
    const StyledText text = parseMarkup("Unconditionally overtake twelve cars");
    for (const auto& [wrap, shrink] : {std::pair{true, false}, {false, true}, {true, true}}) {
        const TypesetText result = typeset(
            text, {.font = Font::standard(), .size = 30, .area = {200, 300}, .wrap = wrap, .shrinkToFit = shrink});
        // Shrinking must reduce the size even when wrapping is allowed too, whereas wrapping alone
        // must keep to the area without going below 30.
        EXPECT_EQ(result.size < 30, shrink);
        // Guards against a result that fits only because it was shrunk far more than the width of
        // 200 requires.
        EXPECT_GT(result.extent.x, 150);
        for (const PlacedCharacter& character : result.characters) {
            EXPECT_GE(character.pen.x, -0.01f);
            // The right edge counts the character's advance, not just its pen position; the
            // hundredth allows for rounding.
            EXPECT_LE(character.pen.x + character.advance, 200.01f);
        }
    }
}

}  // namespace
}  // namespace pellion::ui
