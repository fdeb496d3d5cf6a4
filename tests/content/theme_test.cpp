/*
 * Checks that icons resolve to textures and that the interface builder hands back the component a
 * caller asks for.
 */
#include "content/theme/builder.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using ThemeTest = WorldTest;

TEST_F(ThemeTest, EveryIconHasItsPicture)
{
    // The cast relies on the icons being numbered from 0 without gaps, with Count last.
    for (int index = 0; index < static_cast<int>(Icon::Count); ++index) {
        const ui::Sprite sprite = iconSprite(static_cast<Icon>(index));
        EXPECT_NE(sprite.texture(), nullptr) << sprite.resource();
    }
}

TEST_F(ThemeTest, AWidgetTurnsIntoThePartThatTheGameChanges)
{
    const auto canvas = ui::Builder(createObject("root")).canvas("canvas");
    const auto dialog = canvas.dialog("dialog", "TITLE").hidden();
    // The type of the variable picks the component: a button yields its label, a progress bar its
    // fill image.
    const Ref<ui::Text> label = dialog.videoButton("button", "WATCH").key("V");
    const Ref<ui::Image> fill = dialog.progressBar("bar");

    EXPECT_EQ(label->text, "WATCH");
    EXPECT_EQ(fill->object().name, "fill");
    EXPECT_EQ(dialog.get<ui::Text>().text, "TITLE");
    EXPECT_THROW(dialog.get<ui::Slider>(), Fault);
}

}  // namespace
}  // namespace pellion
