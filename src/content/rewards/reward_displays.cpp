/*
 * Supplies the turning 3D models for reward popups and the camera that shows them. Models and
 * camera meet through a common layer: each display's root is put on it, and the camera draws
 * nothing else. The recipes are only stored in the factory here; a model is built when its
 * template is instantiated.
 */
#include "content/rewards/reward_displays.h"

#include "core/behaviours/auto_rotate.h"
#include "core/stores/rewards_factory.h"
#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace pellion {
namespace {

constexpr char displayLayer[] = "RewardDisplay";

// Turning about X and Z is switched off, so the model keeps upright while it spins from
// `startYaw`.
SceneObject& addTurningModel(SceneObject& root, const std::string& resource, float startYaw)
{
    root.setLayer(layerNamed(displayLayer));
    SceneObject& model = addModel(root, resource);
    model.setLocalEuler({0, startYaw, 0});
    auto& spin = model.add<AutoRotate>();
    spin.Speed = 30;
    spin.RotateOnX = false;
    spin.RotateOnZ = false;
    return model;
}

void buildRider(SceneObject& root)
{
    SceneObject& rider = addTurningModel(root, "riders/rider", 140);
    rider.setLocalScale(Vec3(0.74f));
    rider.add<Animator>().addState({"cheer", AnimationClip::looping("riders/rider", "cheer")});
}

// `index` is captured by value because the recipe runs long after the loop that made it. Index 3
// loads "bikes/bike3".
Template bikeDisplay(int index)
{
    return {"bikeDisplay", [index](SceneObject& root) {
                addTurningModel(root, "bikes/bike" + toText(index), 80).descendant("cockpitArms").hide();
            }};
}

}  // namespace

void setRewardDisplays(RewardsFactory& factory, int bikes)
{
    factory.rider = {"riderDisplay", buildRider};
    // Bikes are appended in index order, so a list that starts empty has bike i at position i. A
    // second call would append them all again.
    for (int i = 0; i < bikes; ++i)
        factory.bikes.push_back(bikeDisplay(i));
}

SceneObject& addDisplayStand(SceneObject& parent)
{
    // Far below the scene, where no other camera looks.
    SceneObject& stand = parent.addChild("displayStand", {0, -500, 0});
    // Pitched down by 8 degrees, the line of sight drops about 0.79 over the 5.6 units to the
    // stand, and so passes some 0.66 above the point where the display is put.
    SceneObject& lens = stand.addChild("displayCamera", {0, 1.45f, -5.6f});
    lens.setLocalEuler({8, 0, 0});

    auto& camera = lens.add<Camera>();
    camera.fieldOfView = 31;
    camera.nearPlane = 1;
    camera.farPlane = 12;
    camera.depth = 10;
    camera.layers = maskOf(displayLayer);
    camera.clear = Camera::Clear::Nothing;
    camera.aboveInterface = true;
    return stand.addChild("rewardInstantiatePoint");
}

}  // namespace pellion
