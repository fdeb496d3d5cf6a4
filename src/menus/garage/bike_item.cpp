/*
 * Picks the button's picture by `bikeID`, which must be an index into `bikePictures`, and shows
 * the lock until the bike is unlocked.
 */
#include "menus/garage/bike_item.h"

#include "core/stores/bike_model.h"

namespace pellion {

void BikeItem::SetBikeUI(const BikeModel& bikeModel)
{
    bikeImage->sprite = bikePictures.at(bikeModel.bikeID);
    bikeLockImage->object().setActive(!bikeModel.unlocked);
}

}  // namespace pellion
