#pragma once

#include "engine/base/color.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace pellion {

class TrailAndColliderScript;

/// What tells the two sides apart.
struct Team {
    Color color;
    const char* trailPicture;
    const char* bikeLayer;
    const char* trailLayer;
    float trailMakerBehind;  // metres from the bike's middle
};

/// The parts that the player's bike and an AI rider's have in common.
struct LightCycle {
    SceneObject& model;
    SceneObject& flag;   // hidden
    SceneObject& wreck;  // hidden; showing it blows the bike up
};

/// Gives `root` a body, a collider, the model of that index, and a trail.
LightCycle addLightCycle(SceneObject& root, int index, const Team& team, float mass);

SceneObject& addSeatedRider(const LightCycle& cycle, int index);

/// Gives every mesh on and under `model` one copy of their material, which can then take a skin.
MaterialPtr ownMaterialOf(SceneObject& model);

}  // namespace pellion
