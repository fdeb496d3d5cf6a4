#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// A simpler trail maker without a pool. Its blocks have no owner, so they kill AI riders only.
class UnbreakableCollider final : public Behaviour {
public:
    float colliderKillTime = 3;       // seconds
    float colliderResolution = 0.1f;  // seconds between two dots

    Vec3 lastDotPosition{0};
    bool lastPointExists = false;

private:
    void onStart() override;
    Routine makeDots();
    void makeDot(Vec3 point);
};

}  // namespace pellion
