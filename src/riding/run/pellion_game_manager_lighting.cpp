// The light and weather of a ride.
#include "core/global_game_manager.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "riding/looks/lightning_particles.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

constexpr int desertShadeLayer = 21;  // the desert's sun leaves it unlit

}  // namespace

// Until lightStage has chosen a preset, callers get a default one, so the reference is valid at
// any time.
const SceneLightSettings& PellionGameManager::GetSceneLightSettings() const
{
    static const SceneLightSettings beforeSetUp;
    return sceneLightSettings ? *sceneLightSettings : beforeSetUp;
}

// Looks the preset up by environment first and mood second, so takeLevel must have set
// currentStageType and levelDetails. It keeps a pointer into the stage data instead of a copy.
void PellionGameManager::lightStage()
{
    const StageDataAsset& stage = game().stageData;
    const int environment = static_cast<int>(currentStageType);
    const int mood = static_cast<int>(levelDetails->modeType);
    stageDataClass.selectedLevelType = currentStageType;
    stageDataClass.currentSkyBox = mood;
    sceneLightSettings = &stage.lightSettings.at(environment).sceneLightSettings.at(mood);
    stage.environmentShaderSettings.SetShader(levelDetails->modeType);
    // Decides whether the sun is shown at all; the colour and intensity below are set on a hidden
    // sun too.
    setUpMood();

    const SceneLightSettings& preset = *sceneLightSettings;
    stageDataClass.directionalLight->color = preset.directionalLightColor;
    stageDataClass.directionalLight->intensity = preset.directionalLightIntensity;

    Atmosphere& air = atmosphere();
    air.ambientIntensity = preset.ambientIntensity;
    air.ambientSky = preset.skyColor;
    air.ambientEquator = preset.equatorColor;
    air.ambientGround = preset.groundColor;
    air.fogColor = preset.fogColor;
    air.fogDensity = preset.fogDensity;
    air.sky = stageDataClass.stageData->lightSettings.at(environment).skyBoxMaterialList.at(mood);
    // The lightning gets the very sky material that the atmosphere uses.
    if (stageDataClass.lightingEffects)
        stageDataClass.lightingEffects->lightingSkyBoxMaterial = air.sky;
}

void PellionGameManager::setUpMood()
{
    const StageDataAsset& stage = game().stageData;
    const ModeType mood = levelDetails->modeType;
    Light& sun = *stageDataClass.directionalLight;

    const bool isDesert = currentStageType == CurrentStageype::DESERT;
    // An evening has a sun only in the desert: EVENING with DESERT keeps it, while EVENING on
    // another stage hides it, as FOG and RAIN do on all of them.
    const bool sunShines = mood == ModeType::SUNNY || (mood == ModeType::EVENING && isDesert);
    if (!sunShines)
        sun.object().hide();
    else if (isDesert)
        sun.layers &= ~maskOf(desertShadeLayer);

    // The colour goes into a material of the stage data. A mood that neither test names leaves it
    // as it was.
    if (mood == ModeType::SUNNY || mood == ModeType::FOG)
        stage.carShadowMaterial->setColor(property::color, stage.dayShadowColor);
    if (mood == ModeType::EVENING)
        stage.carShadowMaterial->setColor(property::color, stage.eveningShadowColor);

    if (mood == ModeType::RAIN) {
        stageDataClass.rainParticles->show();
        // The first call comes after 5 seconds, the next ones 10 seconds apart.
        callEvery("EnableLightEffects", 5, 10, [this] { EnableLightEffects(); });
    }
}

void PellionGameManager::EnableLightEffects()
{
    if (stageDataClass.lightingEffects)
        stageDataClass.lightingEffects->object().show();
}

}  // namespace pellion
