/*
 * Writes one colour to both the base and the emission of a material: a bike's body takes it from
 * the bike's data, the stage's neon from a body material.
 */
#include "menus/garage/bike_colours.h"

#include "core/global_game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/number_parsing.h"

namespace pellion {
namespace {

void paint(Material& material, Color color)
{
    material.setColor(property::color, color);
    material.setColor(property::emissionColor, color);
}

}  // namespace

void BikeGarageObject::onEnable()
{
    // The body's colour is read now, so a later repaint reaches the neon at the next enabling.
    for (const MaterialPtr& neon : game().stageData.neonMaterials)
        paint(*neon, bikeBodyMaterial->color());
}

void Bike3dModel::onCreate()
{
    m_MeshRenderer = object().get<MeshRenderer>();
    bodyMaterial = m_MeshRenderer->materials.at(bodyMaterialIndex);
}

void Bike3dModel::SetBikeColor(const BikeModel& bikeModel)
{
    // Text that does not parse leaves the body in the colour it had.
    if (const auto color = parseColor(bikeModel.defaultHexValue))
        paint(*bodyMaterial, *color);
}

}  // namespace pellion
