/*
 * Draws a carousel cell in two steps: `showItem` sets the picture, frames and lock, then
 * `showPrice` may add a price. The cell's tween, if it has one, plays on enabling and rewinds on
 * disabling.
 */
#include "menus/panel/garage/garage_panel_bike_cell.h"

#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/image.h"
#include "menus/panel/garage/garage_routines.h"

namespace pellion {

void GaragePanelBikeCell::onCreate()
{
    animation = object().get<DesignerTween>();
}

void GaragePanelBikeCell::onEnable()
{
    if (animation)
        animation->play();
}

void GaragePanelBikeCell::onDisable()
{
    if (animation)
        animation->rewind();
}

void GaragePanelBikeCell::showItem(const std::string& thumbnail, bool bought, bool browsed)
{
    object().descendant("Image").get<ui::Image>()->sprite = ui::Sprite(thumbnail);
    selectedSprite->setActive(browsed);
    browsedSprite->setActive(browsed);
    lockedIconSprite->setActive(!bought);
    // Cleared at each refresh, so `showPrice` has to come after this method.
    PriceTag->hide();
}

void GaragePanelBikeCell::showPrice(int price)
{
    garage::showTag(*PriceTag, "$" + toText(price));
    selectedSprite->hide();
}

}  // namespace pellion
