/*
 * Copies the chosen rung's look into the materials that the rider already wears, rather than
 * swapping the pointers.
 */
#include "dragrace/ladder/change_opponent_materials_based_on_race.h"

#include "core/global_game_manager.h"

namespace pellion {

void ChangeOpponentMaterialsBasedOnRace::OpponentMaterials::UpdateMaterials(const OpponentMaterials& newMats)
{
    *jacketMaterial = *newMats.jacketMaterial;
    *helmetMaterial = *newMats.helmetMaterial;
}

void ChangeOpponentMaterialsBasedOnRace::onStart()
{
    if (materialList.empty())
        return;
    const int rung = globalProgress().selectedOpponentBikeIndex;
    // The remainder wraps the rung round the list: with 3 looks, rung 4 takes look 1.
    matsToChange.UpdateMaterials(materialList.at(rung % std::ssize(materialList)));
}

}  // namespace pellion
