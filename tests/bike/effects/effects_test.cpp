/*
 * Checks visual effects by reading back what they change: material values, renderer slots, camera
 * draws and, for the glow, pixels of a picture drawn offscreen. Several effects alter materials or
 * cameras that belong to something else, so the tests also look at what is left once the effect is
 * hidden or destroyed. The first group runs in the ride fixture, which supplies the player, HUD
 * and manager, while the last two tests need only a world with time passing.
 */
#include "bike/effects/glow.h"
#include "bike/effects/material_effects.h"
#include "bike/effects/rotators.h"
#include "bike/effects/sky_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "riding/run/mv_morvel_properties.h"
#include "support/ride_test.h"
#include "support/world_test.h"

namespace pellion {
namespace {

using RideEffects = RideTest;

TEST_F(RideEffects, SpeedBringsTheLinesAndDimsTheEmission)
{
    startRide();
    const MaterialPtr lamp = Material::make(Shader::Lit);
    SceneObject& holder = player().object().addChild("lamp");
    holder.add<EnableEmissionIfHighSpeed>();
    holder.add<ChangeMaterialEmissionPingPong>().mat = lamp;
    const auto threshold = static_cast<float>(MV_MorvelProperties::Instance()._minimumSpeedForHighSpeed);

    // The fast pass comes first, so the slow one also shows that the lines disappear again and the
    // emission climbs back from 0.58 to 1.
    for (const bool isFast : {true, false}) {
        cruise(threshold + (isFast ? 5.0f : -5.0f));
        stepFrames(2);
        EXPECT_EQ(hud().speedLinesObject->isActive(), isFast);
        EXPECT_NEAR(lamp->color(property::emissionColor).r, isFast ? 0.58f : 1, 0.01f);
    }
}

TEST_F(RideEffects, BorrowedMaterialsAndCamerasAreHandedBackAsTheyWere)
{
    const MaterialPtr plain = Material::make(Shader::Lit);
    // The swap component is not given this material itself; it has to be in the stage data before
    // the object is built.
    const MaterialPtr glow = manager().stageData.glowMaterial = Material::make(Shader::Unlit);
    SceneObject& object = build([&](SceneObject& root) {
        auto& renderer = root.add<MeshRenderer>();
        renderer.materials = {plain, plain};
        auto& swap = root.add<ChangeMaterialToGlow>();
        swap.meshRenderer = renderer;
        // The index counts from one: 1 replaces the first slot, as the expected {glow, plain}
        // shows.
        swap.materialIndex = {1};
        // This scrolls the plain material itself, which is shared, so its offset has to be back at
        // zero once the object is destroyed.
        root.add<MaterialOffSetMover>().material = plain;
        root.add<Camera>();
        root.add<SkyMesh>();
    });
    const auto& slots = object.get<MeshRenderer>()->materials;
    const auto& draws = object.get<Camera>()->extraDraws;
    object.get<SkyMesh>()->change({.material = glow});
    stepFrames(10);
    EXPECT_EQ(slots, std::vector({glow, plain}));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.front().material, glow);
    EXPECT_NEAR(plain->textureOffset.x, 0.1f, 0.011f);

    // Hiding is enough to give back the slots and the camera's draw, while the texture offset is
    // checked only after the destroy.
    object.hide();
    EXPECT_EQ(slots, std::vector({plain, plain}));
    EXPECT_TRUE(draws.empty());
    object.destroy();
    stepFrames();
    EXPECT_EQ(plain->textureOffset, Vec2(0));
}

TEST_F(RideEffects, AGlowSpillsOverTheEdgeOfItsOwnObjectOnly)
{
    Window window({.size = {128, 128}, .offscreen = true});
    SceneObject& glowCamera = createObject("glowCamera");
    glowCamera.add<Camera>().depth = -1;
    glowCamera.add<GlowPrePass>();
    SceneObject& viewer = createObject("viewer");
    viewer.add<Camera>();
    viewer.add<GlowComposite>();

    // Both cards use one material, so a glow that leaked through it would show on the right card
    // as well.
    const MaterialPtr shared = Material::make(Shader::Unlit, colors::black);
    const auto addCard = [&](float x) -> SceneObject& {
        SceneObject& card = createObject("card");
        card.setPosition({x, 0, 10});
        card.add<MeshRenderer>(Mesh::quad(Vec2(2)), shared);
        return card;
    };
    addCard(4);
    auto& glow = addCard(-4).add<GlowObject>();
    glow.GlowColor = colors::red;
    stepFrames(2);
    // The glow switches itself off after the start and waits for EnableGlow.
    EXPECT_FALSE(glow.isEnabled());

    glow.EnableGlow(true);
    stepSeconds(1);
    drawFrame(window);
    const Image picture = window.readPicture();
    EXPECT_GT(picture.at(34, 64)[0], 40) << "just outside the left card";
    EXPECT_LT(picture.at(108, 64)[0], 5) << "on the right card";
}

using SmallEffects = WorldTest;

TEST_F(SmallEffects, TheRimSwellsToSixAndThinsAgainOverTwelveSeconds)
{
    const MaterialPtr glow = Material::make(Shader::Lit);
    createObject("rim").add<UpdateShaderRimPower>().glowShaderMaterial = glow;
    // Time runs on between the passes: the peak of 6 is read at six seconds and the return to 0 at
    // twelve.
    for (const float expected : {6.0f, 0.0f}) {
        stepSeconds(6);
        EXPECT_NEAR(glow->number(property::rimPower), expected, 0.1f);
    }
}

TEST_F(SmallEffects, ARandomRollIsAWholeNumberOfDegreesShortOfAQuarterTurn)
{
    SceneObject& wheel = createObject("wheel");
    wheel.add<RandomRotationAfter>().time = 1;
    // This stops 0.1 seconds before the first roll. The one-second steps below keep that distance,
    // so no sample falls on the moment of a roll.
    stepSeconds(0.9f);
    EXPECT_EQ(wheel.euler(), Vec3(0));
    for (int i = 0; i < 30; ++i) {
        stepSeconds(1);
        const float roll = wheel.euler().z;
        // Rolls are whole degrees, so a limit of 89.5 allows 89 and rules out 90.
        EXPECT_LT(roll, 89.5f);
        EXPECT_NEAR(roll, std::round(roll), 0.01f);
    }
}

}  // namespace
}  // namespace pellion
