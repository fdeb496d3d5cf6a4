#include "core/stores/mood_settings.h"

#include "core/stores/resource_fields.h"
#include "engine/render/sky.h"

namespace pellion {
namespace {

struct SkyRow {
    SkyLook look;

    void fields(Fields& field)
    {
        field("zenith", look.zenith);
        field("horizon", look.horizon);
        field("sunColor", look.sunColor);
        field("sunDirection", look.sunDirection);
        field("sunSize", look.sunSize, 0, 90);
        field("sunGlow", look.sunGlow);
        field("clouds", look.clouds, 0, 1);
        field("cloudColor", look.cloudColor);
        field("cloudShade", look.cloudShade);
        field("stars", look.stars);
    }
};

}  // namespace

void SceneLightSettings::fields(Fields& field)
{
    field("ambientMode", ambientMode);
    field("ambientIntensity", ambientIntensity);
    field("directionalLightColor", directionalLightColor);
    field("directionalLightIntensity", directionalLightIntensity);
    field("skyColor", skyColor);
    field("equatorColor", equatorColor);
    field("groundColor", groundColor);
    field("fogMode", fogMode);
    field("fogColor", fogColor);
    field("fogDensity", fogDensity, 0, 1);
    field("spotLightColor", spotLightColor);
    field("spotLightIntensity", spotLightIntensity);
}

void LightSettingPerEnvironment::fields(Fields& field)
{
    // The table gives each mood's light and sky together, under the mood's name.
    for (const std::string_view mood : enumeratorNames<ModeType>()) {
        SkyRow sky;
        SceneLightSettings& light = sceneLightSettings.emplace_back();
        field.record(mood, [&](Fields& inner) {
            light.fields(inner);
            inner("sky", sky);
        });
        skyBoxMaterialList.push_back(makeSky(sky.look));
    }
}

void BikeMirrorSettings::fields(Fields& field)
{
    field("mainColor", mainColor);
    field("specularColor", specularColor);
    field("shininess", shininess, 0, 1);
    resourceField(field, "reflectionCubeMap", reflectionCubeMap);
}

}  // namespace pellion
