/*
 * Fills the stat card for one bike: the name and lives change at once, while the five bars are
 * tweened to their stat's share of a common scale.
 */
#include "menus/panel/car_state_panel_handler.h"

#include "core/catalogues/car_factory.h"
#include "engine/base/number_text.h"
#include "engine/tween/widget_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

void CarStatePanelHandler::populateDialsAndNumbers(CarModelController& bike)
{
    constexpr float fillTime = 0.2f;  // seconds
    const auto fill = [this](const Ref<ui::Image>& bar, float stat) {
        // A stat of 70 on a scale of 100 fills 0.7 of the bar.
        tweenFill(*bar, stat / static_cast<float>(maxNumbers.front()), fillTime);
    };

    const CarSpecs stats = bike.getCarSpecsStruct();
    fill(powerSprite, stats.power);
    fill(durabilitySprite, stats.durabulity);
    fill(speedSprite, stats.speed);
    fill(nitroSprite, stats.nitro);
    fill(handlingSprite, stats.handling);
    carName->text = bike.carModel.carName;
    LivesText->text = toText(bike.carModel.lives);
}

}  // namespace pellion
