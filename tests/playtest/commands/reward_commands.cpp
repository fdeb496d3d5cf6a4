// Shortcuts to the panels that unlock a bike at the end of a ride.
#include "core/global_game_manager.h"
#include "playtest/command.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

void setRideXp(Playtest&, Arguments& arguments)
{
    globalProgress().xPLevelData.CurrentXPValue = arguments.number();
}

void offerNextBike(Playtest& playtest, Arguments&)
{
    PellionGameManager::instance->RateUs(false);
    playtest.step();
}

const Command commands[] = {
    {"ridexp TOTAL", "Sets the ride XP, but not its level", setRideXp},
    {"offer", "In a ride, opens the offer of the next bike", offerNextBike},
};

}  // namespace
}  // namespace pellion
