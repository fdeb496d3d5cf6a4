/*
 * Reacts to the player entering and leaving the car's trigger: entry sounds the horn and starts a
 * routine that toggles the headlights, and exit ends it and leaves them off. dipperOn spans that
 * time and keeps a second entry from starting another horn and routine.
 */
#include "riding/traffic/traffic_car_dipper.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "riding/player_contact.h"
#include "riding/traffic/mv_traffic_car.h"

namespace pellion {

void TrafficCarDipper::onStart()
{
    car_ = object().get<MV_TrafficCar>();
    car_->EnableHeadLights(false);
}

void TrafficCarDipper::onDisable()
{
    // If dipperOn stayed set, a car disabled in mid-flash would ignore the player once it is
    // enabled again.
    stopFlashing();
}

void TrafficCarDipper::onTriggerEnter(Collider& other)
{
    if (dipperOn || !isPlayer(other) || !isOncoming())
        return;
    if (const auto sound = SoundManager::Instance())
        sound->PlayTwoWayHorn();
    dipperOn = true;
    start(flash());
}

void TrafficCarDipper::onTriggerExit(Collider& other)
{
    if (!dipperOn || !isPlayer(other))
        return;
    car_->EnableHeadLights(false);
    stopFlashing();
}

bool TrafficCarDipper::isOncoming() const
{
    return game().IsTwoWayMode() && std::abs(deltaAngle(object().localEuler().y, 180)) < 1;
}

Routine TrafficCarDipper::flash()
{
    for (bool isLit = true;; isLit = !isLit) {
        car_->EnableHeadLights(isLit);
        co_await seconds(0.2f);
    }
}

void TrafficCarDipper::stopFlashing()
{
    stopAllRoutines();
    dipperOn = false;
}

}  // namespace pellion
