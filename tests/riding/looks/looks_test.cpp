/*
 * Checks how a ride's look follows its mood: road and car materials, lightning, shadows, the low
 * sun and weather props. Named materials and the sky are shared and outlive a ride, so several
 * tests make sure that changes are undone or replaced. The mood is set on the level before a ride
 * opens or a component is added, because that is when it is read. The remaining tests cover the
 * cockpit hands and the props that travel with the player.
 */
#include "bike/rig/bike_controller.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "riding/looks/car_shadow_object.h"
#include "riding/looks/lightning_particles.h"
#include "riding/looks/mood_materials.h"
#include "riding/looks/mood_switches.h"
#include "riding/looks/travelling_props.h"
#include "support/ride_test.h"

namespace pellion {
namespace {

using enum ModeType;
using Looks = RideTest;

TEST_F(Looks, ARideKeepsNothingOfTheLastOnesWeather)
{
    const MaterialPtr road = Material::named("road");
    level.modeType = RAIN;
    level.wayType = WayType::TwoWay;
    openRide();
    EXPECT_EQ(road->number(property::wetness), 1);
    EXPECT_EQ(road->number(property::twoWay), 1);

    level.modeType = SUNNY;
    level.wayType = WayType::OneWay;
    // Opened straight after the rainy ride with no clean-up between, so each value the rain set
    // must be overwritten.
    openRide();
    stepFrames(2);
    EXPECT_EQ(road->number(property::wetness), 0);
    EXPECT_EQ(road->number(property::twoWay), 0);
    EXPECT_EQ(Material::named("facades")->color(property::emissionColor), colors::black);
    // One grading means the second ride has not stacked another on the camera.
    EXPECT_EQ(hud().mvCamera->object().getAll<ColorGrading>().size(), 1u);
}

TEST_F(Looks, LightningFlashesTheSkyAndLeavesItAsItWasEvenWhenTheRideEndsInAFlash)
{
    level.modeType = RAIN;
    startRide();
    // The pointer is kept so that the exposure can still be read once the ride's scene has gone.
    const MaterialPtr sky = atmosphere().sky;
    const float usual = sky->number(property::exposure);
    const Ref<LightningParticles> lightning = run().stageDataClass.lightingEffects;

    float brightest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames();
        brightest = std::max(brightest, sky->number(property::exposure));
    }
    // The peak proves that a flash took place; otherwise the unchanged exposure below would say
    // nothing.
    EXPECT_GT(brightest, 2 * usual);
    EXPECT_EQ(sky->number(property::exposure), usual);

    lightning->object().show();
    stepFrames(3);
    // One active bolt shows that the flash is under way when the scene is left, the case where the
    // exposure could stay raised.
    EXPECT_EQ(std::ranges::count_if(lightning->effects, [](const auto& bolt) { return bolt->isActive(); }), 1);
    scenes().load("MainMenu");
    stepFrames();
    EXPECT_EQ(sky->number(property::exposure), usual);
}

TEST_F(Looks, TheHandsInTheCockpitShowTheGlovesPictureAndTheSleevesTheSuit)
{
    startRide();
    const SceneObject& bike = findComponent<BikeController>()->object();  // the rig leaves the body
    for (const char* hand : {"rightHand", "leftHand"}) {
        // The hands are compared by picture, the sleeves below by the material object itself, so a
        // change to the shared suit shows on the sleeves too.
        EXPECT_EQ(bike.descendant(hand).get<MeshRenderer>()->materials.at(0)->texture(), Texture::load("riders/gloves"))
            << hand;
    }
    EXPECT_EQ(bike.descendant("cockpitArms").get<MeshRenderer>()->materials.at(0), Material::named("riderSuit"));
}

TEST_F(Looks, MaterialsAndShadowsFollowTheMood)
{
    const MaterialPtr day = Material::make(Shader::Lit, colors::red);
    const MaterialPtr evening = Material::make(Shader::Road, colors::green);
    const MaterialPtr night = Material::make(Shader::Unlit, colors::blue);
    // A copy, so that changing the car's shader leaves day as it was for comparison.
    const MaterialPtr car = manager().stageData.carMaterials.at(0) = day->copy();
    const struct {
        ModeType mood;
        MaterialPtr road;
        float shadowLength;
        // FOG borrows the night road and its shadow length but still shows the shadow; NIGHT alone
        // hides it.
        bool showsShadow;
    } cases[] = {{SUNNY, day, 2, true}, {EVENING, evening, 13, true}, {NIGHT, night, 1, false}, {FOG, night, 1, true}};

    for (const auto& entry : cases) {
        SCOPED_TRACE(nameOf(entry.mood));
        level.modeType = entry.mood;
        // Starts with a shader that none of the cases expects, so a road left untouched cannot
        // pass. The road stays the same object and takes over the shader and colour of the mood's
        // material.
        const MaterialPtr road = Material::make(Shader::Water);
        SceneObject& holder = createObject("materials");
        holder.add<ChangeRoadMaterialBasedOnMode>().matSettings = {{road, day, evening, night}};
        auto& carShader = holder.add<UpdateCarShaderBasedOnMode>();
        carShader.mobileDiffuse = day;
        carShader.unlitTextureMat = night;
        SceneObject& shadow = createObject("Shadow");
        // Hidden first, so a shadow that ends up visible was shown by its own component.
        shadow.hide();
        shadow.add<CarShadowObject>().InitializeShadow();
        stepFrames();

        EXPECT_EQ(road->shader, entry.road->shader);
        EXPECT_EQ(road->color(), entry.road->color());
        // Only the shader changes with the mood; the car keeps its red.
        EXPECT_EQ(car->shader, entry.mood == SUNNY ? Shader::Lit : Shader::Unlit);
        EXPECT_EQ(car->color(), colors::red);
        EXPECT_EQ(shadow.localScale().y, entry.shadowLength);
        EXPECT_EQ(shadow.isActive(), entry.showsShadow);
    }
}

TEST_F(Looks, TheLowSunAndItsPropsKeepAheadOfTheSpawnedPlayer)
{
    startRide();
    SceneObject& sun = createObject("sun");
    sun.setPosition({3, 40, 0});
    sun.add<EveningFlareScript>();
    SceneObject& prop = createObject("prop");
    prop.setPosition({-2, 5, 0});
    prop.add<ChangeObjectPositionAlongWithPlayer>();
    stepFrames();
    // The ride has started, but until the spawn event the sun has no player to follow.
    EXPECT_EQ(sun.position(), Vec3(3, 40, 0));

    MV_PlayerHandler::OnPlayerSpawned.raise(player());
    prop.setPosition({7, 7, 7});  // only where it was at the spawn counts
    cruise(100);
    stepSeconds(1);
    const float z = player().object().position().z;
    // Both keep the x and y they had at the spawn and lead the player in z. With the player at z =
    // 100 the sun is at 605 and the prop at 505, and the prop's x is -2, not 7.
    EXPECT_NEAR(glm::distance(sun.position(), Vec3(3, 40, z + 505)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(prop.position(), Vec3(-2, 5, z + 405)), 0, 0.01f);
}

TEST_F(Looks, WeatherPropsHideInTheWrongMood)
{
    startRide();
    SceneObject& rain = createObject("rain");
    // Hidden before the component is added, so the mood is judged when show() is called.
    rain.hide();
    rain.add<ShowObjectInModeOnly>().modeType = ModeType::RAIN;
    SceneObject& sun = createObject("sun");
    sun.hide();
    sun.add<ShowObjectInModeOnly>().modeType = ModeType::SUNNY;
    SceneObject& lamp = createObject("lamp");
    // This one stays visible from the start and has to hide itself.
    lamp.add<EnableObjectInSpecifiedMode>();
    rain.show();
    sun.show();
    stepFrames();
    EXPECT_FALSE(rain.isActive());
    EXPECT_TRUE(sun.isActive());
    EXPECT_FALSE(lamp.isActive());
}

}  // namespace
}  // namespace pellion
