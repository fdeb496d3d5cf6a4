#pragma once

#include "engine/base/curve.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class CarControllerPlayer;
class Gearbox;
class RaceCamera;
class Tween;

/// Jolts the chase rig at each change of gear and at the first nitro. Pulses that overlap add up.
class RaceCameraTweens final : public Behaviour {
public:
    /// One pulse.
    struct ValPair {
        float val = 0;
        float factor = 1;

        // Unused.
        float lastVal = 0;
        float speed = 0;
        std::function<void()> onComplete;
    };

    /// One offset of the rig.
    struct TweenData {
        Ref<SceneObject> tf;
        bool overrideVals = false;  // takes `overrideAmplitude` for the rig's `shiftAmplitude`
        float overrideAmplitude = 1;

        float initialVal = 0;
        float amplitude = 1;
        std::vector<ValPair> vals;
        std::function<void(float)> setter;

        // Unused.
        float lastFrameVal = 0;
        Ref<Tween> currentTween;
        bool log = false;

        float total() const;
        /// A column of the debug grid: the name, each pulse, and their sum.
        void drawReadOut(const std::string& name, int column, int startRow) const;
    };

    Ref<RaceCamera> followedCam;
    Curve shiftCurve{{0, 0}, {0.25f, 1}, {1, 0}};  // the shape of a pulse
    float shiftTime = 0.5f;                        // seconds
    float shiftAmplitude = 1;
    float nitroFactor = 1;  // the nitro's pulse over a gear's

    TweenData pointMove;           // the follow point's z
    TweenData cameraMove;          // the camera's z
    TweenData cameraRootRotation;  // the root's yaw

    Curve distanceCurve{{0, 1}};  // scales the camera's move, by where it is from behind to ahead of the follow point
    float maxDistance = 10;       // metres either way
    float shiftSpeed = 1;         // per second, at which that scale follows

    Curve closeShiftFactorRegainCurve{{0, 0}, {1, 1}};  // weakens a pulse that follows closely on another
    float closeShiftFactorRegainTime = 1;               // seconds

    // Unused.
    float minDistanceFactor = 0.3f;
    bool drawGUI = false;
    float lastFrameVal = 0;
    Vec3 initialPointPosition{0};

    Ref<Gearbox> car;
    int lastGear = 0;
    float closeShiftFactor = 1;
    float lastDistanceVal = 0;
    bool startedAcceptingGears = false;
    bool nitroUsed = false;
    Ref<Tween> closeFactorRegainTween;

    void GetPlayer(CarControllerPlayer& player);

private:
    void onEnable() override;
    void onUpdate() override;

    void StartAnim(float factor);
    void prepare(TweenData& offset, float startValue, std::function<void(float)> setter) const;
    float distanceFactor() const;
};

}  // namespace pellion
