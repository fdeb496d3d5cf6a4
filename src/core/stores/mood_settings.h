#pragma once

#include "core/enumerations.h"
#include "engine/render/color_grading.h"

#include <memory>

namespace pellion {

class Fields;
class Material;
class Texture;

// The renderer lights by three colours and fogs exponentially, so each of these has the one value.
PELLION_NAMED_ENUM(AmbientMode, Trilight)
PELLION_NAMED_ENUM(FogMode, Exponential)

/// What drifts through the air. Rain is not among these: it comes with its mood.
PELLION_NAMED_ENUM(Drift, None, Snow, Blizzard, Sand)

/// The look of one environment in one mood, beyond its light and sky.
struct MoodDressing {
    Color streetLamps = colors::black;  // the pools of light under them
    float windowGlow = 0;               // 0 to 1: windows, shops and signs
    Color asphalt = Color::hex(0x54565e);
    Color dust = colors::clear;  // sand or snow on the road's edges; alpha is how much
    float wetness = 0;
    Drift drift = Drift::None;
    Grade grade;

    void fields(Fields& field);
};

/// The light of one environment in one mood.
struct SceneLightSettings {
    AmbientMode ambientMode = AmbientMode::Trilight;
    float ambientIntensity = 1.68f;
    Color directionalLightColor;
    float directionalLightIntensity = 1.2f;
    Color skyColor = colors::clear;  // these three are the ambient light
    Color equatorColor = colors::clear;
    Color groundColor = colors::clear;
    FogMode fogMode = FogMode::Exponential;
    Color fogColor;
    float fogDensity = 0.01f;  // per metre
    Color spotLightColor = colors::yellow;
    float spotLightIntensity = 15;
    MoodDressing dressing;

    void fields(Fields& field);
};

/// Both lists go by `ModeType`.
struct LightSettingPerEnvironment {
    std::vector<SceneLightSettings> sceneLightSettings;
    std::vector<std::shared_ptr<Material>> skyBoxMaterialList;

    void fields(Fields& field);
};

/// How the bike's mirrors look in one mood.
struct BikeMirrorSettings {
    Color mainColor;
    Color specularColor;
    float shininess = 0.614f;
    std::shared_ptr<Texture> reflectionCubeMap;

    void fields(Fields& field);
};

struct CarShaderSettings : BikeMirrorSettings {};

struct EnvironmentShaderSettings {
    float dayIntensity = 1.3f;
    float eveningIntensity = 0.9f;
    float nightIntensity = 0.7f;

    /// Changes nothing: the scenery takes its mood from the light.
    void SetShader(ModeType) const {}
};

}  // namespace pellion
