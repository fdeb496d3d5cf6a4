#pragma once

#include "engine/navigation/walkable_surface.h"
#include "engine/scene/component.h"

namespace pellion {

/// Gives agents ground to drive on for as long as it is enabled. It is built when created, at its object's pose,
/// and does not follow the object afterwards.
class NavigationMesh final : public Component {
public:
    std::vector<Vec3> triangles;  // floors and obstacles in the object's space, three corners each
    AgentShape agentShape;

    /// Adds a floor slab, ramp or obstacle to `triangles`.
    void addBox(Vec3 centre, Vec3 size, Quat rotation = Quat(1, 0, 0, 0));

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<WalkableSurface> surface_;
};

/// A point of one of the world's meshes.
struct NavigationPlace {
    const WalkableSurface* surface;
    SurfacePoint point;
};

/// The nearest place within `reach` metres. Good until a mesh is next disabled.
std::optional<NavigationPlace> nearestNavigationPlace(Vec3 position, float reach);

}  // namespace pellion
