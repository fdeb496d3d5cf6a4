#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class MotorbikeController;

/// Follows a bike from behind with the camera on its object, and keeps out of the walls.
class ChaseCamera final : public Behaviour {
public:
    struct View {
        float distance;   // metres behind the bike
        float height;     // metres above it
        float lookAhead;  // metres before it, at the height of its rider's head
    };

    Ref<MotorbikeController> target;
    std::vector<View> views = {{7, 3.6f, 7.5f}, {13, 10, 9}, {5, 2.2f, 6}};
    float turnLag = 0.16f;      // seconds
    float fieldOfView = 58;     // degrees, at rest
    float fieldOfViewGain = 9;  // degrees more at top speed, and more again on nitro
    LayerMask wallLayers = maskOf(defaultLayer);

    void nextView();
    int viewIndex() const { return viewIndex_; }

private:
    void onLateUpdate() override;

    void track(const SceneObject& bike);
    float freeDistance(Vec3 from, Vec3 direction) const;

    int viewIndex_ = 0;
    View view_{};  // eases toward the chosen one
    Vec3 focus_{0};
    float heading_ = 0;
    float headingRate_ = 0;
    float pace_ = 0;  // the bike's speed as a share of its top speed, eased
    bool isTracking_ = false;
};

}  // namespace pellion
