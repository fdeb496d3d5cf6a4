#include "progression/unlocks/vehicle_ui_unlocking_manager.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

bool VehicleUIUnlockingManager::UnlockThisVehicle()
{
    CarFactory& bikes = game().carFactory;
    const CarModelController* bike = bikes.IsThereUnlockAvailableForXpLevel();
    if (!bike || bike->getIfBought())
        return false;

    bikes.AvailableThisCar(bike->carModel.carKey);
    bikeNameText->text = bike->carModel.carName;
    // A bike is put up once the profile's XP points pass its level, long before the garage sells it.
    const int level = bike->getXpLevel();
    whereText->text = profile().getCurrentXPLevel() >= level ? "Now on sale in the garage."
                                                             : "In the garage from level " + toText(level) + ".";
    BikeImage->sprite = ui::Sprite("BikesTex/Thumbnail/" + toText(bike->getCarIndex()) + "/0");
    playEffect(Sfx::nuke);
    playEffect(Sfx::engine);
    return true;
}

}  // namespace pellion
