#pragma once

#include "engine/base/ref.h"

#include <string>

namespace pellion {

class Animator;
class Fields;
class SceneObject;

/// The rig starts last, so that all else on the bike has found the vehicle among its ancestors by then.
inline constexpr int bikeRigRunOrder = 10;

struct BikeLooks {
    std::string model;
    std::string engineSound;

    void fields(Fields& field);
};

struct BikeRig {
    Ref<SceneObject> model;
    Ref<Animator> crashFigure;
};

/// All that is seen and heard of the player's bike. `body` already has its vehicle controller.
BikeRig addBikeRig(SceneObject& body, const BikeLooks& looks);

}  // namespace pellion
