#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class TrailAndColliderScript;
class TrailRibbon;

/// Lights the ribbons on and under its object exactly where a trail maker's blocks stand.
class TrailGlow final : public Behaviour {
public:
    Ref<TrailAndColliderScript> maker;

private:
    void onEnable() override;
    void onLateUpdate() override;

    std::vector<Ref<TrailRibbon>> ribbons_;
    Vec3 lastPosition_{0};
};

}  // namespace pellion
