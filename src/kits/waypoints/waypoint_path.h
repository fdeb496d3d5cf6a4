#pragma once

#include "engine/scene/scene_object.h"

namespace pellion {

/// A round of waypoints. From its creation until it is destroyed, `WaypointManager` knows it by its object's name.
class WaypointPath final : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;

    /// Appends a new child object as a waypoint.
    void addWaypoint(Vec3 localPosition);

    std::vector<Vec3> positions() const;
    int randomIndex() const;
    SceneObject& randomWaypoint() const { return *waypoints.at(randomIndex()); }

private:
    void onCreate() override;
};

}  // namespace pellion
