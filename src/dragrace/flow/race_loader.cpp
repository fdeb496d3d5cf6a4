/*
 * Creates the two bikes from the saved choices and hands each one to the countdown, the road and
 * the icons. The player's bike also gets the dials' needles and goes straight to the race
 * controller, which learns of the opponent through an event instead. The gear and nitro calls are
 * passed on to the player, so they need Load to have run.
 */
#include "dragrace/flow/race_loader.h"

#include "core/global_game_manager.h"
#include "dragrace/dials/dials.h"
#include "dragrace/dials/race_progress.h"
#include "dragrace/flow/countdown.h"
#include "dragrace/flow/drag_race_controller.h"
#include "dragrace/flow/road_controller.h"
#include "dragrace/racers/car_controller_ai.h"
#include "dragrace/racers/car_controller_player.h"
#include "dragrace/racers/gearbox.h"
#include "dragrace/sound/car_controller_for_audio.h"
#include "dragrace/sound/dr_bike_engine_audio.h"

namespace pellion {

// Both bikes have to be in place before the countdown starts, because its onStart switches both of
// them off through the references set here.
void RaceLoader::onCreate()
{
    const GlobalGameDataAsset& choices = globalProgress();
    Load(choices.selectedBikeIndex);
    LoadOpponent(choices.selectedOpponentBikeIndex);
}

void RaceLoader::Load(int selectedBikeIndex)
{
    // An index outside the set falls back to the first bike: with five bikes, both -1 and 5 give
    // bike 0. The set must hold at least one.
    const bool hasTemplate = selectedBikeIndex >= 0 && selectedBikeIndex < std::ssize(carSet);
    const Template& recipe = carSet.at(hasTemplate ? selectedBikeIndex : 0);
    SceneObject& bike = instantiate(recipe, playerPos->position(), playerPos->rotation());

    // Adding the controller must leave its dials and gearbox ready, since the next lines write
    // straight into them.
    player = bike.add<CarControllerPlayer>();
    player->tachometer->arrow = tachometerArrow;
    player->nitrometer->arrow = nitrometerArrow;
    player->speedometer->arrow = speedometerArrow;
    player->gearbox->transferText = gearText;
    player->gearbox->SetIsPlayer(true);
    player->gameController = gameController;

    countdown->carController = player;
    roadController->playerCar = bike;
    if (carIconController)
        carIconController->player = bike;
    // SetPlayer copies the tachometer and gearbox and starts the revving sound, so the bike is
    // handed over once it is wired up.
    m_dragRaceController->SetPlayer(player);
}

void RaceLoader::LoadOpponent(int selectedOpponentBikeIndex)
{
    // There is no fallback here as there is for the player, so the saved index must lie within the
    // set.
    const Template& recipe = opponentCarSet.at(selectedOpponentBikeIndex);
    SceneObject& bike = instantiate(recipe, opponentPos->position(), opponentPos->rotation());
    // Replaces whatever tag the template carries, so a search for that tag does not find the
    // opponent.
    bike.tag = "Untagged";

    aiBike = bike.add<CarControllerAI>();
    aiBike->gameController = gameController;

    countdown->carControllerAI = aiBike;
    roadController->opponentCar = bike;
    if (carIconController)
        carIconController->opponent = bike;
    // The opponent's own engine sounds are switched off. Both components are optional on its
    // template, whereas SetPlayer counts on the player's bike having its engine audio.
    if (const auto engine = bike.get<DRBikeEngineAudio>())
        engine->setEnabled(false);
    if (const auto revs = bike.get<CarControllerForAudio>())
        revs->setEnabled(false);
}

void RaceLoader::NextGear()
{
    player->NextGear();
}

void RaceLoader::PreviousGear()
{
    player->PreviousGear();
}

void RaceLoader::EnableNitro()
{
    player->EnableNitro();
}

}  // namespace pellion
