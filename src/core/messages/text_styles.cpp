/*
 * Looks up a style in a table and copies it onto a text whenever the applier is enabled. The table
 * belongs to a shared manager; the applier finds its text once at creation and asks the manager
 * anew each time.
 */
#include "core/messages/text_styles.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"

namespace pellion {
namespace {

constexpr float addedOutlineWidth = 2;  // canvas units

}  // namespace

const Style* GameUIStyleManager::GetStyle(TextStyles styleEnum) const
{
    const auto index = static_cast<std::size_t>(styleEnum);
    // The returned pointer goes into the vector itself, so it holds only until `styles` is resized
    // or replaced.
    if (index < styles.size()) {
        return &styles[index];
    }
    logInfo("1988 : Style With Enum {}\tNot Found , Array out of bounds", nameOf(styleEnum));
    return nullptr;
}

void StyleApplier::onCreate()
{
    myText = object().get<ui::Text>();
}

void StyleApplier::onEnable()
{
    const Ref<GameUIStyleManager> manager = GameUIStyleManager::Instance();
    const Style* style = manager ? manager->GetStyle(myStyle) : nullptr;
    if (!style) {
        return;
    }
    ui::Text& text = *myText;
    text.font = style->font;
    text.color = style->fontColor;
    text.fontSize = static_cast<float>(style->fontSize);

    const bool hasOutline = text.outline.width > 0;
    if (style->ifShadow) {
        // On a text that has no other, its outline serves as the shadow.
        Color& shadowColor = hasOutline && text.shadow.color.a == 0 ? text.outline.color : text.shadow.color;
        shadowColor = style->shadowColor;
    }
    if (style->ifOutline) {
        // An outline that the text has already keeps its width and changes colour only: 3 stays 3,
        // 0 becomes 2.
        text.outline = {style->outlineColor, hasOutline ? text.outline.width : addedOutlineWidth};
    }
}

}  // namespace pellion
