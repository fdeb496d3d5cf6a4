/*
 * Tests the parts mounted on a bike: steering, leaning, the rider's pose, dashboard, engine sound,
 * paint and handlebar attachments. Most tests put a component on a bare bike whose speed and
 * inputs are set by hand, let frames pass and read the resulting rotation, text, pitch or
 * material. The bike is a member of the fixture, so components find the body and vehicle already
 * on it. Only the final test needs a real ride, because it looks for a working handlebar.
 */
#include "bike/cockpit/bike_meter_script.h"
#include "bike/cockpit/bike_skins.h"
#include "bike/cockpit/riding_sounds.h"
#include "bike/rig/axis_current_state.h"
#include "bike/rig/custom_bike_controller.h"
#include "bike/rig/motor_cycle_tilter.h"
#include "bike/rig/rider_pose.h"
#include "bike/rig/rig_attachments.h"
#include "bike/rig/steering.h"
#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/events.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/text_renderer.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "menus/widgets/mat_handler.h"
#include "riding/run/pellion_game_manager.h"
#include "support/game_test.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

/// A vehicle that is switched off, and so keeps the speed and the inputs that it is given.
class RigPartsTest : public GameTest {
protected:
    RigPartsTest() { vehicle_.setEnabled(false); }

    void rideAt(float kmh)
    {
        // Speeds are given in km/h and the body takes metres per second, so 150 becomes about
        // 41.7. The frame afterwards lets the parts read the new speed.
        body_.velocity.z = kmh / 3.6f;
        stepFrames();
    }

    SceneObject& bike_ = createObject("bike");
    RigidBody& body_ = bike_.add<RigidBody>();
    VehicleController& vehicle_ = bike_.add<VehicleController>();
};

TEST_F(RigPartsTest, TheKeyboardSteeringSwingsItsHandlebarToTheStopAndBackWhileTheHudShows)
{
    SceneObject& hud = createObject("hud");
    createObject("manager").add<PellionGameManager>().gameplayUI.gameplayUIParent = hud;
    bike_.add<AxisCurrentState>();
    SceneObject& bar = bike_.addChild("bar");
    bar.setLocalEuler({0, -90, -3});
    auto& steering = bike_.addChild("rig").add<CustomBikeController>();
    steering.steeringWheel = bar;
    steering.resetDuration = 10;

    hud.hide();
    input::inject(input::KeyEvent{"Right", true});
    stepSeconds(1);
    // The key has been down for a second, yet nothing steers while the HUD is hidden. It is still
    // down when the HUD returns, so no second key event is needed.
    EXPECT_EQ(vehicle_.steerInput, 0);

    hud.show();
    stepFrames(3);
    EXPECT_EQ(vehicle_.steerInput, 1);
    // Full steering turns the bar from yaw -90 to -65 and from roll -3 to -18, that is 25 and 15
    // degrees from its rest.
    EXPECT_NEAR(angleBetween(bar.localRotation(), fromEuler({0, -65, -18})), 0, 0.1f);

    input::inject(input::KeyEvent{"Right", false});
    stepSeconds(1);
    EXPECT_NEAR(angleBetween(bar.localRotation(), fromEuler({0, -90, -3})), 0, 0.1f);
}

TEST_F(RigPartsTest, TheTilterLeansBodyAndRiderBySteeringAndSpeed)
{
    auto& tilter = bike_.add<MotorCycleTilter>();
    tilter.mainBody = bike_.addChild("body");
    tilter.mainRider = bike_.addChild("rider");
    tilter.steer = 1;
    // Steering and speed are written straight into the tilter, so the bike need not move for the
    // lean to build up.
    tilter.rigidVelocityMagnitude = 50 / 2.7f;
    stepSeconds(3);
    EXPECT_NEAR(angleBetween(tilter.mainRider->localRotation(), fromEuler({0, 270, 157.5f})), 0, 0.1f);
}

TEST_F(RigPartsTest, TheRidersHandStaysOnATurnedHandlebar)
{
    SceneObject& model = addModel(bike_, "bikes/bike0");
    SceneObject& grip = model.descendant("rightHandTarget");
    SceneObject& rider = addModel(model.descendant("riderMount"), "riders/rider");
    rider.add<Animator>().addState({"ride", AnimationClip::looping("riders/rider", "ride0")});
    rider.add<RiderHandler>().RightHandPosition = grip;
    // Turning the bar moves the grip away from where the ride clip alone would hold the hand, so
    // the distance below tests the handler and not the animation.
    model.descendant("steering").setLocalEuler({0, 15, 0});
    stepFrames(2);
    EXPECT_LT(glm::distance(rider.descendant("rightHand").position(), grip.position()), 0.01f);
}

TEST_F(RigPartsTest, TheDashboardShowsHalfTheSpeedAndItsNeedleHasAStop)
{
    auto& digits = bike_.addChild("digits").add<TextRenderer>();
    SceneObject& needle = bike_.addChild("needle");
    // Two meters share one bike, so a single speed drives both the digits and the needle.
    bike_.add<BikeMeterScript>().meterDetails = {.bikeSpeedType = BikeSpeedType::DIGITAL, .speedText = digits};
    bike_.add<BikeMeterScript>().meterDetails = {.bikeSpeedType = BikeSpeedType::ANALOGUE, .speedNeedle = needle};

    rideAt(150);
    EXPECT_EQ(digits.text, "75");
    // The needle turns backwards by the full speed, and the angle is read as a positive one: at
    // 150 it is at -150, which is 210. At 300 it is held at 280, which reads as 80.
    EXPECT_NEAR(needle.localEuler().z, 360 - 150, 0.01f);
    rideAt(300);
    EXPECT_NEAR(needle.localEuler().z, 360 - 280, 0.01f);
}

TEST_F(RigPartsTest, TheEnginesPitchClimbsThroughEachGearAndOnThroughTheLast)
{
    vehicle_.gearbox.ratios = {60, 100, 140, 180};
    vehicle_.gearbox.buildFor(1);
    const auto& source = bike_.add<AudioSource>();
    bike_.add<BikeEngineSoundScript>().m_Controller = vehicle_;

    // Pitch is one plus the share of the gear's range already covered. At 70 in the 60 to 100 gear
    // that is 10 / 40, giving 1.25, and at 130 it is 30 / 40, giving 1.75. Above 140 the pitch
    // does not drop back: 150 is still measured from 100, so 50 / 40 gives 2.25.
    for (const auto& [speed, pitch] : {std::pair{30.0f, 1.5f}, {70, 1.25f}, {130, 1.75f}, {150, 2.25f}}) {
        rideAt(speed);
        EXPECT_NEAR(source.pitch, pitch, 0.001f) << speed;
    }
}

TEST_F(RigPartsTest, TheEquippedSkinAlsoGlowsOnAMaterialThatGlows)
{
    const MaterialPtr material = Material::make(Shader::Lit);
    // The keyword has to be set before the skin is applied, since the emission map is expected to
    // follow only on a material that glows.
    material->setKeyword(emissionKeyword, true);
    bike_.add<MatHandler>().MyMaterials = material;
    bike_.add<PlayerMatScript>();
    stepFrames();
    EXPECT_EQ(material->texture(), Texture::load("BikesTex/Textures/0/0"));
    EXPECT_EQ(material->texture(property::emissionMap), material->texture());
}

TEST_F(RigPartsTest, AnUprightPartFacesDownTheRoadHoweverTheBikeTurns)
{
    bike_.setEuler({20, 45, 10});
    SceneObject& plate = bike_.addChild("plate");
    plate.add<StayVertical>();
    stepFrames();
    // The quaternion is written with w first, so this is no rotation at all: the plate ignores the
    // pitch, yaw and roll of its parent.
    EXPECT_NEAR(angleBetween(plate.rotation(), Quat(1, 0, 0, 0)), 0, 0.01f);
}

TEST_F(RigPartsTest, AHandlebarPartStaysWhereItIsWithoutAHandlebar)
{
    SceneObject& mirror = createObject("mirror");
    mirror.setPosition({1, 2, 3});
    // There is no handlebar in this bare world, so the part must keep both its place and its lack
    // of a parent.
    mirror.add<AttachToHandlebar>();
    stepFrames();
    EXPECT_FALSE(mirror.parent());
    EXPECT_EQ(mirror.position(), Vec3(1, 2, 3));
}

TEST_F(RigPartsTest, TheRiderCelebratesInOneOfTheWaysBelowTheRange)
{
    // The upper limit is not included: a maxRange of 2 leaves only pose 1, and 4 leaves 1 to 3. As
    // the pick is random, twenty new riders are tried for each range.
    for (const auto& [maxRange, lowest, highest] : {std::tuple{2, 1, 1}, {4, 1, 3}}) {
        for (int i = 0; i < 20; ++i) {
            SceneObject& rider = createObject("rider");
            const auto& animator = rider.add<Animator>();
            rider.add<SetAnimatorIntParameterBetweenRange>().maxRange = maxRange;
            stepFrames();
            const float pose = animator.parameter(GlobalStringsContainer::JOYANIMATIONINTEGER);
            EXPECT_GE(pose, lowest);
            EXPECT_LE(pose, highest);
        }
    }
}

TEST_F(RigPartsTest, AGarageBikeWearsThePaintOfTheSelectedBike)
{
    const MaterialPtr plain = Material::make(Shader::Lit);
    const MaterialPtr paint = Material::make(Shader::Lit);
    manager().garageData.bikeMaterials = {plain, paint};
    progress().selectedBikeIndex = 1;
    auto& renderer = bike_.add<MeshRenderer>();
    renderer.materials = {plain, plain};
    // Only this slot takes the selected paint, so the plain material in slot 0 must survive.
    bike_.add<ChangeBikeMaterialBasedOnSelected>().slot = 1;
    stepFrames();
    EXPECT_EQ(renderer.materials, std::vector({plain, paint}));
}

using RiddenRig = RideTest;

TEST_F(RiddenRig, AHandlebarPartTurnsWithTheHandlebarFromWhereItWas)
{
    startRide();
    Time::setScale(0);  // so that the bike holds still
    SceneObject& mirror = createObject("mirror");
    mirror.setPosition({1, 2, 3});
    mirror.add<AttachToHandlebar>();
    stepFrames();
    EXPECT_EQ(mirror.parent().get(), &findComponent<handlebar::Steering>()->object());
    // Becoming a child of the handlebar must keep the mirror's world position, so its local one
    // has to be worked out from the bar's pose.
    EXPECT_NEAR(glm::distance(mirror.position(), Vec3(1, 2, 3)), 0, 0.001f);
}

}  // namespace
}  // namespace pellion
