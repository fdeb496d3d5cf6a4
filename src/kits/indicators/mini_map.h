#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class OffScreenIndicator;

/// Shows on its widget, from above and with +z up, where its target is and whatever the indicators mark.
class MiniMap final : public Behaviour {
public:
    float reach = 160;  // metres from the world's origin to the widget's edges
    Ref<OffScreenIndicator> indicators;
    Ref<SceneObject> blips;         // their parent
    Ref<SceneObject> targetMarker;  // points up; it is turned to the target's heading

    Ref<SceneObject> target;

private:
    void onLateUpdate() override;

    void showBlips(int style, Vec2 size);
    /// `size` is the widget's.
    Vec3 placeOf(const SceneObject& subject, Vec2 size) const;

    std::vector<std::vector<Ref<SceneObject>>> blipsByStyle_;
};

}  // namespace pellion
