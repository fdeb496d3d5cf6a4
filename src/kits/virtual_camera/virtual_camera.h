#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// A shot that a `CameraDirector` may take. It draws nothing itself. Without targets it stays as its object is posed.
class VirtualCamera final : public Component {
public:
    int priority = 0;        // of the running shots the highest is live; among equals, the one enabled last
    float fieldOfView = 60;  // degrees
    float blendTime = 0;     // seconds over which it takes over from the shot before; 0 cuts

    Ref<SceneObject> follow;  // it sits on this
    Ref<SceneObject> lookAt;
    Vec3 lookAtOffset{0};  // metres, along the world's axes
    float aimDamping = 0;  // seconds that the aim lags behind

    /// Empty when no shot is running.
    static Ref<VirtualCamera> live();

    /// Poses its object for this frame. A shot that has just gone live aims without lag.
    void track(bool isFirstFrame);

private:
    void onEnable() override;
    void onDisable() override;

    static inline std::vector<VirtualCamera*> running_;
};

/// Gives the `Camera` on its object the pose and the lens of the live shot.
class CameraDirector final : public Behaviour {
private:
    void onLateUpdate() override;

    struct View {
        Vec3 position{0};
        Quat rotation;
        float fieldOfView = 0;
    };

    Ref<VirtualCamera> shot_;
    View blendStart_;
    float shotAge_ = 0;  // seconds
};

}  // namespace pellion
