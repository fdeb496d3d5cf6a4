#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// The points on a bike that the race's cameras sit on and look at.
class CachedTargetsScript final : public Component {
public:
    struct TargetValues {
        Ref<SceneObject> playerAheadTarget;  // the follow camera's seat, which is moved from pose to pose
        Ref<SceneObject> playerAheadToLookAtTarget;
        Ref<SceneObject> playerBehindTarget;
        Ref<SceneObject> playerAloneCameraTargetPos;
        Ref<SceneObject> gearShiftingTarget;  // unused
        Ref<SceneObject> nosTarget;
        Ref<SceneObject> lookAtTarget;  // unused
        Ref<SceneObject> raceFinishTarget;
    };

    TargetValues targetValues;
};

class DRCameraTargets final : public Component {
public:
    Ref<CachedTargetsScript> cachedTargets;

    const CachedTargetsScript::TargetValues& GetTargetsValues() const { return cachedTargets->targetValues; }
};

/// Announces the follow camera each time that it is enabled.
class CarFollowCam final : public Behaviour {
public:
    static inline Event<SceneObject& /*thisTrans*/> OnCameraEnabledEvent;

private:
    void onEnable() override { OnCameraEnabledEvent.raise(object()); }
};

// Marks, without behaviour.
class DRCamTarget final : public Component {};
class LerpCamController final : public Component {};
class SimpleCameraController final : public Component {
public:
    Ref<SceneObject> player;
};

}  // namespace pellion
