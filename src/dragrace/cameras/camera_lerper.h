#pragma once

#include "engine/base/curve.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class Camera;

/// At the start signal, flies a camera of its own from one real camera to another, which may be moving.
class CameraLerper final : public Behaviour {
public:
    Ref<Camera> m_Cam;
    Ref<Camera> m_targetCam;
    float mainCamChaseTime = 2;  // seconds
    float startChaseMultiplier = 2;
    Curve mainCamChaseCurve{{0, 0}, {1, 1}};          // of the position
    Curve mainCamChaseRotationCurve{{0, 0}, {1, 1}};  // of the rotation
    Curve mainCamEaseCurve{{0, 0}, {1, 1}};           // how hard the moving target is chased

    // Of the running blend.
    Ref<Camera> cam;
    Ref<SceneObject> camTransform;
    Ref<Camera> targetCam;
    Ref<SceneObject> targetCamTransform;
    Ref<Camera> newCam;
    Ref<SceneObject> newCamTransform;
    float initialFOV = 0;
    Vec3 initialPosition{0};
    Vec3 lastPos{0};
    std::function<void()> onComplete;
    Curve easeCurve;

    void StartLerping();
    /// The curves are those of the position, the rotation and the chase.
    void StartLerping(Camera& from, Camera& to, float time, std::function<void()> whenDone, const Curve& animCurve,
                      const Curve& animCurve2, const Curve& animCurve3);
    /// A straight blend, all on one curve.
    void StartLerping(Camera& from, Camera& to, float time, std::function<void()> whenDone, const Curve& animCurve);
    void Finish();

    /// Closes on a moving target at a rate of `speed` per second, whatever the frame time.
    static Vec3 SmoothApproach(Vec3 pastPosition, Vec3 pastTargetPosition, Vec3 targetPosition, float speed);

private:
    void onEnable() override;

    void takeOver(Camera& from, Camera& to, std::function<void()> whenDone);
    void chase(float progress);
    void blendLens(float progress);
    void blendRotation(float progress);
};

}  // namespace pellion
