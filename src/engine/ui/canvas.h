#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"

namespace pellion {
class Camera;
}

namespace pellion::ui {

/// The area that always fits on the screen, in canvas units. A screen of another shape adds width or height.
inline const Vec2 referenceSize{1280, 720};

/// Screen pixels per canvas unit.
float scaleFactor();
/// The whole screen in canvas units: at least `referenceSize` both ways.
Vec2 canvasSize();

/// The root of a tree of widgets, which are drawn depth first, later children on top. Disabling it hides the tree
/// and takes it out of the pointer's reach while its behaviours go on. Inside another canvas it lifts its own
/// subtree to its sort order (if that is higher), out of any clipping.
class Canvas final : public Component {
public:
    int sortOrder = 0;  // higher is on top; among equals, the one created later

    /// A floating canvas faces the viewer at its object's place in the world, as `worldCamera` sees it. It lies under
    /// every screen canvas, has the size of its Rect, and takes no input.
    bool floating = false;
    Ref<Camera> worldCamera;  // the main camera when empty
    float unitsPerMetre = 100;

private:
    void onCreate() override;
};

/// Fades, disables or lets the pointer through a whole subtree. One faded out entirely counts as hidden.
class Group final : public Component {
public:
    float opacity = 1;
    bool usable = true;
    bool blocksPointer = true;
};

/// Cuts its object's picture and its subtree to its rectangle (to the upright box round it, when turned).
class Clip final : public Component {};

}  // namespace pellion::ui
