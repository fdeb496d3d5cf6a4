#pragma once

#include "core/singleton.h"
#include "engine/base/color.h"
#include "engine/storage/named_enum.h"

namespace pellion {

namespace ui {
class Font;
class Text;
}  // namespace ui

PELLION_NAMED_ENUM(TextStyles, HeadingStyleA, HeadingStyleB, HeadingStyleC, ContentStyleA, ContentStyleB, ContentStyleC,
                   ButtonStyleA, ButtonStyleB, ButtonStyleC)

/// One named look for a text.
struct Style {
    const ui::Font* font = nullptr;
    int fontSize = 24;
    Color fontColor;
    bool ifShadow = false;
    Color shadowColor;
    bool ifOutline = false;
    Color outlineColor;
};

class GameUIStyleManager final : public Singleton<GameUIStyleManager> {
public:
    std::vector<Style> styles;  // by `TextStyles`

    /// A style that the table lacks is logged and gives null.
    const Style* GetStyle(TextStyles styleEnum) const;
};

/// Gives the text on its object a style each time it is enabled. It adds a shadow or an outline, but never takes
/// one away; without the style, the text stays as it is.
class StyleApplier final : public Behaviour {
public:
    TextStyles myStyle = TextStyles::HeadingStyleA;

private:
    void onCreate() override;
    void onEnable() override;

    Ref<ui::Text> myText;
};

}  // namespace pellion
