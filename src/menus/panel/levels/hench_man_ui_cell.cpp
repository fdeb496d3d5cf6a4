/*
 * Draws a level's portrait as locked, open or won, and does nothing until a controller is set.
 */
#include "menus/panel/levels/hench_man_ui_cell.h"

#include "core/catalogues/level_factory.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"

namespace pellion {

void HenchManUICell::resetIcon()
{
    if (!controller)
        return;
    // A locked level ends here, leaving cross and colour untouched.
    if (!controller->getIfUnlocked()) {
        lockSprite->object().show();
        return;
    }
    crossImage->object().setActive(controller->getIfWon());
    if (controller->getIfWon())
        tweenColor(*thumb, Color::hex(0x808080), 1);
}

}  // namespace pellion
