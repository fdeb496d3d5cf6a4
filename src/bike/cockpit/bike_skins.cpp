/*
 * Sets the look of bike and gloves by two routes: writing a texture into an existing material,
 * which changes it for everything that shares that material, or swapping a whole material into one
 * slot of a mesh.
 */
#include "bike/cockpit/bike_skins.h"

#include "core/global_game_manager.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "menus/widgets/mat_handler.h"

namespace pellion {

void PlayerMatScript::onStart()
{
    GameStateController& state = profile();
    const int bike = state.getEquippedCarIndex();
    const int skin = state.getEquippedSkinIndex(state.getEquippedCarKey());
    // Bike 2 with skin 3 loads BikesTex/Textures/2/3.
    const TexturePtr picture = Texture::find(fmt::format("BikesTex/Textures/{}/{}", bike, skin));

    Material& material = *object().get<MatHandler>()->MyMaterials;
    material.setTexture(property::mainTexture, picture);
    // A material without the keyword keeps the emission map it had.
    if (material.hasKeyword(emissionKeyword)) {
        logInfo("playerindex: {}equippedskin: {}", bike, skin);
        material.setTexture(property::emissionMap, picture);
    }
}

void ChangeBikeMaterialBasedOnSelected::onStart()
{
    const auto game = GlobalGameManager::Instance();
    // An index outside its list throws here.
    object().get<MeshRenderer>()->materials.at(slot) =
        game->garageData.bikeMaterials.at(game->globalGameData.selectedBikeIndex);
}

void NewGlovesScript::onStart()
{
    glovesMaterial->setTexture(property::mainTexture, newTexture);
    glovesMaterial->setTexture(property::emissionMap, newTexture);
}

}  // namespace pellion
