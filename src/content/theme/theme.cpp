/*
 * Ties each lettering role to one font file, so a typeface is changed here and nowhere among the
 * callers.
 */
#include "content/theme/theme.h"

#include "engine/ui/text/font.h"

namespace pellion::theme {

const ui::Font* displayFont()
{
    return ui::Font::named("bebas-neue/BebasNeue-Bold.otf");
}

const ui::Font* textFont()
{
    return ui::Font::named("play/Play-Bold.ttf");
}

const ui::Font* digitalFont()
{
    return ui::Font::named("dseg/DSEG7Classic-BoldItalic.ttf");
}

}  // namespace pellion::theme
