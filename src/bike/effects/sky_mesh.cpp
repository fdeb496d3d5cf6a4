/*
 * Keeps one named entry in the extra draws of the camera on its object, adding it, replacing it or
 * taking it out.
 */
#include "bike/effects/sky_mesh.h"

namespace pellion {
namespace {

constexpr char drawName[] = "SkyMesh";

}  // namespace

void SkyMesh::change(Settings settings)
{
    settings_ = std::move(settings);
    if (isRunning())
        attach();
}

void SkyMesh::attach()
{
    // The old entry goes first, so a change while running does not leave two meshes drawn.
    detach();
    const Mat4 placement = composeMatrix(settings_.position, fromEuler(settings_.rotation), settings_.scale);
    object().get<Camera>()->extraDraws.push_back(
        {drawName, settings_.cameraEvent, settings_.mesh, settings_.material, placement});
}

void SkyMesh::detach()
{
    if (const auto camera = object().get<Camera>())
        std::erase_if(camera->extraDraws, [](const ExtraDraw& draw) { return draw.name == drawName; });
}

}  // namespace pellion
