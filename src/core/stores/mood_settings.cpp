/*
 * Lists the table fields for an environment's looks: lights, skies, dressing and mirrors.
 * LightSettingPerEnvironment::fields drives the nesting: for each mood it fills a
 * SceneLightSettings, which in turn fills its MoodDressing, and a temporary SkyRow that becomes a
 * finished material. Its two lists grow together, so one position fits both.
 */
#include "core/stores/mood_settings.h"

#include "core/stores/resource_fields.h"
#include "engine/render/sky.h"

namespace pellion {
namespace {

struct SkyRow {
    SkyLook look;
    float exposure = 1;  // the colours are as seen at this; lightning raises it to 1

    // Works on a copy of the look, so the row keeps the colours as written. Each is divided by the
    // exposure that the sky then gets: 0.4 at an exposure of 0.5 is stored as 0.8. Alpha is set to
    // 1 after the scaling.
    MaterialPtr material() const
    {
        SkyLook full = look;
        for (Color* color : {&full.zenith, &full.horizon, &full.sunColor, &full.cloudColor, &full.cloudShade})
            *color = (*color * (1 / exposure)).withAlpha(1);
        const MaterialPtr sky = makeSky(full);
        sky->setNumber(property::exposure, exposure);
        return sky;
    }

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
        // material() divides by this, so zero must stay outside the range; the lower end
        // multiplies the colours by 10.
        field("exposure", exposure, 0.1f, 1);
    }
};

}  // namespace

void MoodDressing::fields(Fields& field)
{
    field("streetLamps", streetLamps);
    field("windowGlow", windowGlow, 0, 1);
    field("asphalt", asphalt);
    field("dust", dust);
    field("wetness", wetness, 0, 1);
    field("drift", drift);
    field("brightness", grade.brightness, 0, 2);
    field("contrast", grade.contrast, 0, 2);
    field("saturation", grade.saturation, 0, 2);
    field("tint", grade.tint);
    field("lift", grade.lift);
}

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
    field("dressing", dressing);
}

// Entries are appended, so filling one object twice would add a second set behind the first.
void LightSettingPerEnvironment::fields(Fields& field)
{
    // The table gives each mood's light and sky together, under the mood's name.
    for (const std::string_view mood : enumeratorNames<ModeType>()) {
        SkyRow sky;
        // The reference serves this turn only, as the next emplace_back may move the list.
        SceneLightSettings& light = sceneLightSettings.emplace_back();
        field.record(mood, [&](Fields& inner) {
            light.fields(inner);
            inner("sky", sky);
        });
        skyBoxMaterialList.push_back(sky.material());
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
