/*
 * Fits the shared road, car and mirror materials to the level's mood when each behaviour starts.
 * The material objects are changed in place, so whatever uses them follows without being told.
 */
#include "riding/looks/mood_materials.h"

#include "core/global_game_manager.h"
#include "riding/looks/mood.h"

namespace pellion {

void ChangeRoadMaterialBasedOnMode::onStart()
{
    for (const MaterialSettings& entry : matSettings) {
        // Assigning through the pointers copies the contents, so materialToChange remains the same
        // object.
        if (currentMood() == ModeType::SUNNY)
            *entry.materialToChange = *entry.dayMaterial;
        else if (currentMood() == ModeType::EVENING)
            *entry.materialToChange = *entry.eveningRoadMaterial;
        else
            *entry.materialToChange = *entry.nightRoadMat;
    }
}

void UpdateCarShaderBasedOnMode::onStart()
{
    const MaterialPtr& source = currentMood() == ModeType::SUNNY ? mobileDiffuse : unlitTextureMat;
    // Only the shader is replaced; the material's other settings are left alone.
    for (const MaterialPtr& material : game().stageData.carMaterials)
        material->shader = source->shader;
}

void UpdateBikeMirrorsBasedOnMode::onStart()
{
    const auto& byMood = game().stageData.bikeMirrorSettings;
    // The settings must lie in the numeric order of ModeType, and at() throws if the current mood
    // has no entry.
    UpdateShader(byMood.at(static_cast<std::size_t>(currentMood())));
}

void UpdateBikeMirrorsBasedOnMode::UpdateShader(const BikeMirrorSettings& settings)
{
    const MaterialPtr& mirror = game().stageData.bikeMirrorMat;
    if (!mirror)
        return;
    mirror->setColor(property::color, settings.mainColor);
    mirror->setColor(property::specularColor, settings.specularColor);
    mirror->setNumber(property::shininess, settings.shininess);
    mirror->setTexture(property::reflection, settings.reflectionCubeMap);
}

}  // namespace pellion
