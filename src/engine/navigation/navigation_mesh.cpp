/*
 * Turns a component's triangles into a walkable surface, and lists that surface with the
 * navigation system while the component is enabled. nearestNavigationPlace() searches this shared
 * list, and the places it returns point to surfaces that the components still own.
 */
#include "engine/navigation/navigation_mesh.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/scene_object.h"

namespace pellion {

void NavigationMesh::addBox(Vec3 centre, Vec3 size, Quat rotation)
{
    // The three bits of a corner's number say on which side of x, y and z it lies.
    constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : faces) {
        for (const int corner : {face[0], face[1], face[2], face[0], face[2], face[3]}) {
            // Corner 5 is binary 101, so it lies at (0.5, -0.5, 0.5) before it is scaled and
            // turned.
            const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f;
            triangles.push_back(centre + rotation * (side * size));
        }
    }
}

void NavigationMesh::onCreate()
{
    std::vector<Vec3> inWorld;
    for (const Vec3& corner : triangles)
        inWorld.push_back(object().toWorld(corner));
    surface_ = std::make_unique<WalkableSurface>(inWorld, agentShape);
}

void NavigationMesh::onEnable()
{
    if (surface_)
        navigationSystem().surfaces.push_back(surface_.get());
}

void NavigationMesh::onDisable()
{
    std::erase(navigationSystem().surfaces, surface_.get());
}

std::optional<NavigationPlace> nearestNavigationPlace(Vec3 position, float reach)
{
    std::optional<NavigationPlace> nearest;
    for (const WalkableSurface* surface : navigationSystem().surfaces) {
        if (const auto point = surface->nearest(position, reach)) {
            nearest = {surface, *point};
            // Shrinking the reach to the best distance so far means that a later surface can
            // replace this one only if it is no farther away.
            reach = glm::distance(point->position, position);
        }
    }
    return nearest;
}

}  // namespace pellion
