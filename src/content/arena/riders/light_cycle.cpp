/*
 * Builds what the player's bike and the AI riders share. addLightCycle puts a body, a trail, a
 * pool of light, the bike's model, a hidden flag and a hidden wreck on one root, and answers
 * references to the parts that its callers still have to wire up. The seated rider and the private
 * material are separate calls, since they work on the finished model. The heights here are
 * measured from the root, which rides waypointHeight above the floor.
 */
#include "content/arena/riders/light_cycle.h"

#include "arena/trails/trail_and_collider_script.h"
#include "arena/trails/trail_block.h"
#include "arena/trails/trail_glow.h"
#include "content/arena/grounds/arenas.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/trail_ribbon.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "kits/arena_bike/bike_pose.h"

namespace pellion {
namespace {

// The root's origin is at waypointHeight, so the floor lies at minus that height. Anything that is
// to stand on the floor starts from this value.
constexpr float floorLevel = -waypointHeight;  // in the bike's own space
// Raised 7 cm, so that the gleam does not lie in the same plane as the floor.
constexpr float decalLevel = floorLevel + 0.07f;
// Where the visible ribbons start, behind the bike's middle. The maker of the deadly blocks has
// its own distance, from the team.
constexpr float tail = -1.2f;

void addBody(SceneObject& root, float mass)
{
    auto& body = root.add<RigidBody>();
    body.mass = mass;
    body.angularDrag = 0.8f;

    // The capsule lies along the z axis, which is the bike's length; low friction lets it slide
    // along what it touches.
    auto& hull = root.add<CapsuleCollider>(0.45f, 2.2f);
    hull.axis = 2;
    hull.friction = 0.15f;
}

// Answers the ribbon so that the caller can set what differs, such as its colour or blend. It
// starts without emitting.
TrailRibbon& addRibbon(SceneObject& trail, float height, TrailRibbon::Shape shape, float width, const char* picture)
{
    auto& ribbon = trail.addChild("ribbon", {0, height, 0}).add<TrailRibbon>();
    ribbon.shape = shape;
    ribbon.width = width;
    ribbon.lifetime = TrailCollider::usualLife + 0.15f;  // never invisible while it can still kill
    ribbon.fadeShare = 0.07f;
    ribbon.spacing = 0.8f;
    ribbon.emitting = false;
    ribbon.material.setTexture(property::mainTexture, Texture::load(picture));
    return ribbon;
}

void addTrail(SceneObject& root, const Team& team)
{
    constexpr float wallHeight = TrailAndColliderScript::wallHeight;

    // A block's middle comes to lie a sixth of a metre under the maker.
    const float makerHeight = floorLevel + wallHeight / 2 + 1.0f / 6;
    // With the sixth of a metre taken off, a block's middle is at floorLevel + wallHeight / 2, so
    // the block reaches from the floor to wallHeight, just like the visible wall. A change to one
    // height needs the same change to the other.
    auto& maker = root.addChild("trailMaker", {0, makerHeight, -team.trailMakerBehind}).add<TrailAndColliderScript>();
    maker.colliderWaitTime = 0.045f;
    maker.layerMask = team.trailLayer;

    SceneObject& trail = root.addChild("trail", {0, 0, tail});
    // The glow sits on the parent of the three ribbons and is given the maker, which ties what is
    // seen to what kills.
    trail.add<TrailGlow>().maker = maker;
    using enum TrailRibbon::Shape;
    addRibbon(trail, floorLevel, Wall, wallHeight, team.trailPicture).material.blend = Material::Blend::Alpha;
    // A wall seen end on is invisible, so it also lights the floor and has a bright ridge.
    addRibbon(trail, decalLevel, Flat, 2.2f, "effects/trail_gleam").color = team.color.withAlpha(0.5f);
    addRibbon(trail, floorLevel + wallHeight, Flat, 0.3f, "effects/trail_gleam").color =
        lerp(team.color, colors::white, 0.5f);
}

// The flag hangs from the model's "flagMount" node, so it leans and moves with the bike; a new
// bike model needs a node of that name.
SceneObject& addCarriedFlag(SceneObject& model)
{
    SceneObject& flag = addModelNode(model.descendant("flagMount"), "arena/flag", "banner");
    flag.setLocalScale(Vec3(0.26f));
    // Flying straight back, it would be edge on to the chase camera.
    flag.setLocalEuler({-20, 30, 0});
    flag.hide();
    return flag;
}

SceneObject& addWreck(SceneObject& root, Color color)
{
    SceneObject& wreck = root.addChild("wreck");
    // Hidden before the emitters and the sound are added: the bang plays on enable, so it has to
    // wait until the wreck is shown.
    wreck.hide();

    ParticleStyle fireball = particles::burst(Color::hex(0xff9a30));
    fireball.speed = {3, 11};
    fireball.size = {2, 4};
    wreck.add<ParticleEmitter>(fireball);

    ParticleStyle shards = particles::burst(color);
    shards.burst = 70;
    shards.speed = {8, 22};
    shards.drag = 1.6f;
    shards.acceleration = {0, -9, 0};
    shards.lifetime = {0.7f, 1.5f};
    shards.size = {0.1f, 0.24f};
    shards.spin = 400;
    shards.tumbles = true;
    shards.texture = nullptr;
    wreck.add<ParticleEmitter>(shards);

    ParticleStyle sparks = particles::sparks();
    sparks.rate = 50;
    sparks.coneAngle = 180;
    sparks.size = {0.05f, 0.09f};
    wreck.add<ParticleEmitter>(sparks);

    auto& bang = wreck.add<AudioSource>(AudioClip("arena/wreck"));
    bang.playOnEnable = true;
    bang.spatialBlend = 1;
    bang.minDistance = 25;
    return wreck;
}

}  // namespace

// `root` should come without a body or trail, as both are added here. The index becomes part of
// the model's name, so index 2 loads "arena/bike2".
LightCycle addLightCycle(SceneObject& root, int index, const Team& team, float mass)
{
    root.setLayer(layerNamed(team.bikeLayer));
    addBody(root, mass);
    addTrail(root, team);
    root.add<BlobShadow>(Vec2(2.2f, 4.6f)).color = team.color.withAlpha(0.32f);  // a pool of light

    SceneObject& model = addModel(root, "arena/bike" + std::to_string(index));
    // The model has its origin at the wheels' foot, so it is lowered from the root to the floor.
    model.setLocalPosition({0, floorLevel, 0});
    auto& pose = root.add<BikePose>();
    pose.model = model;
    pose.wheels = {model.descendant("frontWheel"), model.descendant("rearWheel")};

    return {model, addCarriedFlag(model), addWreck(root, team.color)};
}

// The rider becomes a child of the bike's "riderMount" node and follows its pose. Several may be
// seated on one bike, as the player's is, if the caller hides those not in use.
SceneObject& addSeatedRider(const LightCycle& cycle, int index)
{
    return addModel(cycle.model.descendant("riderMount"), "arena/seated_rider" + std::to_string(index));
}

MaterialPtr ownMaterialOf(SceneObject& model)
{
    // Takes the first material of the first mesh found, so the model must have a mesh with at
    // least one material. The copy is put in by name; without it, a skin set on one bike would
    // show on others that share the material.
    const MaterialPtr own = model.getInChildren<MeshRenderer>()->materials.at(0)->copy();
    replaceMaterial(model, own->name(), own);
    return own;
}

}  // namespace pellion
