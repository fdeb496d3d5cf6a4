#pragma once

#include "core/enumerations.h"
#include "engine/scene/scene_object.h"

namespace pellion {

class Light;
class LightningParticles;
struct StageDataAsset;

/// The parts of the gameplay scene that make up the stage.
struct StageDataClass {
    Ref<Light> directionalLight;
    Ref<SceneObject> rainParticles;
    Ref<LightningParticles> lightingEffects;
    const StageDataAsset* stageData = nullptr;  // for the skies

    // Hidden roots of templates. Their copies keep their x and y.
    Ref<SceneObject> finishPointTransform;
    Ref<SceneObject> checkPointToInstantiate;

    // Nothing reads these yet.
    Ref<Light> eveningLight;
    std::vector<Ref<SceneObject>> eveningSceneObjects;
    int currentLevel = 0;
    ModeType modeType = ModeType::SUNNY;

    // Chosen at set-up.
    int currentSkyBox = 0;
    CurrentStageype selectedLevelType = CurrentStageype::BEACH;
    std::vector<Ref<SceneObject>> checkPointTransformsList;  // nearest first
};

}  // namespace pellion
