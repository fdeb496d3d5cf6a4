/*
 * Describes the new object by a name and a build function, and lets instantiate make it at the
 * source's position and rotation.
 */
#include "dragrace/cameras/camera_copy.h"

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace pellion {

Camera& copyCamera(const Camera& source, std::string name)
{
    // Holds the source by reference, so it may run only while that camera exists.
    const auto build = [&source](SceneObject& object) {
        auto& copy = object.add<Camera>();
        // Settings are copied one by one, so a field that is not listed here keeps its default in
        // the copy. Whether the source is enabled is not carried over either.
        copy.fieldOfView = source.fieldOfView;
        copy.orthographicSize = source.orthographicSize;
        copy.nearPlane = source.nearPlane;
        copy.farPlane = source.farPlane;
        copy.depth = source.depth;
        copy.viewport = source.viewport;
        copy.layers = source.layers;
        copy.clear = source.clear;
        copy.background = source.background;
        object.add<AudioListener>();
    };
    const SceneObject& place = source.object();
    return *instantiate({std::move(name), build}, place.position(), place.rotation()).get<Camera>();
}

}  // namespace pellion
