/*
 * Builds the player's bike as a chain of nested pivots with the model at its end, then adds the
 * components that move them. Hands and wheelie are poses written in code and played by animators.
 * Parts of the model are found by name, so a new model needs the same names. The order of the
 * calls matters: the crash scene borrows the speed fire that addBikeFlames makes, and
 * PlayerShashky takes the figure that addCrashFigure makes.
 */
#include "content/bike/bike_rig.h"

#include "bike/camera/mv_car_camera.h"
#include "bike/cockpit/bike_meter_script.h"
#include "bike/cockpit/bike_skins.h"
#include "bike/cockpit/player_shashky.h"
#include "bike/rig/bike_controller.h"
#include "bike/rig/chassis_motion.h"
#include "bike/rig/crash_scene.h"
#include "bike/rig/steering.h"
#include "content/bike/bike_effects.h"
#include "content/theme/theme.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/text_renderer.h"
#include "engine/storage/fields.h"
#include "kits/highway_vehicle/vehicle_controller.h"

namespace pellion {
namespace {

constexpr float leanPivotHeight = 0.9f;  // metres; high, so that the view stays over the collider
constexpr float wheelieAngle = 24;       // degrees
constexpr float wheelieLookUp = 7;       // degrees of that which the rider's gaze follows
constexpr Vec3 wheelieStandUp{0, 0.2f,
                              0.09f};  // metres that he rises and leans over the tank, to keep the road in view
constexpr Vec3 crashViewpoint{0, 2.2f, -4.2f};

/// An animator with a single clip, written in code, whose place a parameter sets from 0 to 1.
Animator& addScrubbedPose(SceneObject& object, std::string parameter, std::function<void(SceneObject&, float)> pose)
{
    // The clip is 1 long, so the parameter's value is also the time handed to the pose.
    auto& animator = object.add<Animator>();
    animator.addState({.name = parameter, .clip = {.length = 1, .pose = std::move(pose)}, .scrubbedBy = parameter});
    return animator;
}

// The right hand follows the gas continuously, while the left plays a whole squeeze for each
// change of gear.
void addHands(BikeController& rig, SceneObject& model)
{
    rig.animTime = 0.12f;
    rig.rightHandAnimator =
        addScrubbedPose(model.descendant("rightHand"), "AccelInput", [](SceneObject& hand, float gas) {
            // Half gas turns the hand by -10 degrees, full gas by -20.
            hand.setLocalEuler({-20 * gas, 0, 0});
        });

    constexpr float squeezeTime = 0.22f;  // seconds
    const auto squeeze = [](SceneObject& hand, float time) {
        // Half a sine wave: 0 degrees at the start, 12 at 0.11 s and 0 again at 0.22 s, so the
        // hand returns to rest without a jump.
        hand.setLocalEuler({12 * std::sin(time / squeezeTime * pi), 0, 0});
    };
    auto& clutchHand = model.descendant("leftHand").add<Animator>();
    clutchHand.addState({"rest", {.length = 1, .pose = [](SceneObject& hand, float) { hand.setLocalRotation({}); }}});
    clutchHand.addState({"squeeze", {.length = squeezeTime, .pose = squeeze}});
    clutchHand.addTransition({.from = "rest", .to = "squeeze", .parameter = "ChangingGear"});
    clutchHand.addTransition({.from = "squeeze", .to = "rest"});
    rig.leftHandAnimator = clutchHand;

    auto& steering = model.descendant("steering").add<handlebar::Steering>();
    steering.maximumYRotationAngle = 3;
    steering.rotationTime = 9;
}

/// The hands in the cockpit wear gloves over the suit's sleeves, whatever the suit.
void addGloves(SceneObject& model)
{
    // The gloves get a copy of the suit's material under a name of their own, so that giving them
    // another texture leaves the sleeves as they are. Later changes to the suit's material do not
    // reach the copy.
    const MaterialPtr gloves = Material::named("riderGloves");
    *gloves = *Material::named("riderSuit");
    // Looks under the two hands alone; the rest of the model keeps the suit's material.
    for (const char* hand : {"rightHand", "leftHand"})
        replaceMaterial(model.descendant(hand), "riderSuit", gloves);

    auto& dressing = model.add<NewGlovesScript>();
    dressing.glovesMaterial = gloves;
    dressing.newTexture = Texture::load("riders/gloves");
}

TextRenderer& addReadout(SceneObject& display)
{
    auto& digits = display.add<TextRenderer>();
    digits.font = theme::digitalFont();
    digits.height = 0.022f;
    digits.color = Color::hex(0x8ff4ff);
    return digits;
}

/// Every dashboard has both needles and digits, and one meter works each kind.
void addDashboard(SceneObject& dash)
{
    // Each meter is given just the parts of its own kind, so a dash needs all four: speedNeedle,
    // gearNeedle, speedText and gearText.
    dash.add<BikeMeterScript>().meterDetails = {.bikeSpeedType = BikeSpeedType::ANALOGUE,
                                                .bikeGearType = BikeGearType::ANALOGUE,
                                                .speedNeedle = dash.descendant("speedNeedle"),
                                                .gearNeedle = dash.descendant("gearNeedle")};
    dash.add<BikeMeterScript>().meterDetails = {.bikeSpeedType = BikeSpeedType::DIGITAL,
                                                .bikeGearType = BikeGearType::DIGITAL,
                                                .speedText = addReadout(dash.descendant("speedText")),
                                                .gearText = addReadout(dash.descendant("gearText"))};
}

/// The bike rears about its rear axle and carries the rider's head up with it.
void addWheelieAndView(BikeController& rig, SceneObject& pivot, const SceneObject& model)
{
    const Vec3 axle = model.descendant("rearWheel").localPosition();
    const Vec3 eye = model.descendant("eye").localPosition();
    // Brings the angle into the range from -180 to 180, so that 350 becomes -10 and the look-up
    // can be subtracted from it.
    const float eyePitch = deltaAngle(0, model.descendant("eye").localEuler().x);

    // The head is a sibling of the rearing pivot, not its child. It therefore leans with the bike
    // but does not pitch with it; the pose below places it instead.
    SceneObject& head = pivot.parent()->addChild("head", eye);
    SceneObject& target = head.addChild("cameraTarget");
    target.setLocalEuler({eyePitch, 0, 0});
    rig.cameraTarget = target;

    // The pose outlives this call, so it holds the positions by value and the objects through Ref.
    const auto rear = [=, head = Ref<SceneObject>(head), target = Ref(rig.cameraTarget)](SceneObject& bike,
                                                                                         float input) {
        // Eases both ends of the movement: an input of 0.25 gives a lift of about 0.16, or 3.75
        // degrees, and 0.5 gives 12 degrees.
        const float lift = smoothStep(0, 1, input);
        const Quat pitch = fromEuler({-wheelieAngle * lift, 0, 0});
        bike.setLocalRotation(pitch);
        // Turning about the origin would swing the rear wheel off its place. This shift brings the
        // axle back to where it was, so the bike turns about it.
        bike.setLocalPosition(axle - pitch * axle);
        // The eye makes the same turn about the axle, with the rise and the forward lean added
        // before the turn.
        head->setLocalPosition(axle + pitch * (eye - axle + wheelieStandUp * lift));
        // At full lift the gaze rises 7 degrees while the bike rears 24. The roll is read back and
        // kept, so that this pose does not wipe out a roll set elsewhere.
        target->setLocalEuler({eyePitch - wheelieLookUp * lift, 0, target->localEuler().z});
    };
    rig.wheelieAnimator = addScrubbedPose(pivot, "Wheelie", rear);
    rig.wheelieSpeed = 4.5f;

    auto& view = rig.object().add<CameraValues>();
    view.wheelieOffset = Vec3(0);  // the pose lifts the view already, and smoothly
    view.cameraTarget = {0.07f, -0.01f, 0};
}

/// The camera parks on the animator's object, so that stands behind the bike and holds the rider at arm's length.
void addCrashFigure(CrashScene& crash)
{
    SceneObject& viewpoint = crash.object().addChild("crashFigure", crashViewpoint);
    // The negated offset cancels the viewpoint's own, so the figure starts at the rig's origin,
    // where the bike is.
    crash.thrownFrom = viewpoint.addChild("thrownFrom", -crashViewpoint);
    addModel(*crash.thrownFrom, "riders/rider");
    viewpoint.hide();

    auto& animator = viewpoint.add<Animator>();
    animator.addState({"standing", AnimationClip::looping("riders/rider", "idle")});
    animator.addState({"thrown", AnimationClip::once("riders/rider", "crash")});
    // With no fade the figure goes straight into the crash instead of blending out of its idle
    // stance.
    animator.addTransition({.to = "thrown", .parameter = "Dead", .fade = 0});
    crash.figure = animator;
}

}  // namespace

void BikeLooks::fields(Fields& field)
{
    // These names are the keys of an entry under "cars" in the table of player bikes and have to
    // match it.
    field("model", model);
    field("engineSound", engineSound);
}

BikeRig addBikeRig(SceneObject& body, const BikeLooks& looks)
{
    VehicleController& vehicle = *body.get<VehicleController>();

    // Each level of the tree is moved by one thing only.
    SceneObject& root = body.addChild("rig");
    SceneObject& toppling = root.addChild("toppling");
    // Raised by 0.9 m here and lowered by as much one level down, so an upright bike stays on the
    // road. When it leans it rolls about a point at that height: at 30 degrees its foot moves 0.45
    // m sideways.
    SceneObject& leaning = toppling.addChild("leaning", worldUp * leanPivotHeight);
    SceneObject& rearing = leaning.addChild("upright", -worldUp * leanPivotHeight).addChild("rearing");
    SceneObject& chassis = rearing.addChild("chassis");
    SceneObject& model = addModel(chassis, looks.model);

    auto& rig = root.add<BikeController>();
    rig.runOrder = bikeRigRunOrder;
    rig.leanPivot = leaning;
    rig.emissionMaterial = Material::named("bikeLamp");
    root.add<BlobShadow>();

    // Sits on the innermost pivot, so its movement adds to the lean and the wheelie instead of
    // overwriting them.
    auto& motion = chassis.add<ChassisMotion>();
    motion.vehicle = vehicle;
    motion.wheels = {model.descendant("frontWheel"), model.descendant("rearWheel")};

    addHands(rig, model);
    addGloves(model);
    addDashboard(model.descendant("dash"));
    addWheelieAndView(rig, rearing, model);
    addBikeLights(rig, vehicle, model);
    addBikeFlames(rig, model);
    addBikeSounds(root, vehicle, looks.engineSound);

    auto& crash = root.add<CrashScene>();
    crash.cockpitArms = model.descendant("cockpitArms");
    crash.backBody = model.descendant("backBody");
    // Has to come after addBikeFlames, which sets this emitter.
    crash.speedFire = rig.fireEffectParticles->object();
    crash.toppling = toppling;
    addCrashFigure(crash);
    // Hidden through the crash scene's reference, so the ride starts with the cockpit's arms in
    // view and not the body seen from behind.
    crash.backBody->hide();

    auto& extras = root.add<PlayerShashky>();
    extras.bikeBackBody = crash.backBody;
    extras.riderAnimator = crash.figure;

    return {model, crash.figure};
}

}  // namespace pellion
