/*
 * Hides one menu before showing the other, then tells the listeners, with `lastShown` already
 * updated.
 */
#include "menus/menu_sides.h"

namespace pellion {

void MenuSides::show(MenuSide side)
{
    const bool highway = side == MenuSide::Highway;
    lastShown = side;
    (highway ? panelSide : highwaySide)->hide();
    (highway ? highwaySide : panelSide)->show();
    OnSideShown.raise(side);
}

}  // namespace pellion
