/*
 * Draws small scenes into a 64 by 64 offscreen window and checks single pixels of the result. The
 * fixture supplies a camera at the origin that looks along z, and addCard places flat cards before
 * it. Each call of drawnAt or shows draws a new frame, so a change made between two checks is seen
 * by the second, and the draw statistics read after a check belong to its frame.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/color_grading.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/render/text_renderer.h"
#include "support/world_test.h"

namespace pellion {
namespace {

constexpr Pixels middle{32, 32};

class Drawing : public WorldTest {
protected:
    /// A card that faces the camera.
    MeshRenderer& addCard(Vec3 position, MaterialPtr material, float side = 2)
    {
        SceneObject& card = createObject("card");
        card.setPosition(position);
        return card.add<MeshRenderer>(Mesh::quad(Vec2(side)), std::move(material));
    }

    MeshRenderer& addCard(Vec3 position, Color color)
    {
        return addCard(position, Material::make(Shader::Unlit, color));
    }

    /// Counted from the top left corner.
    Vec3 drawnAt(Pixels place)
    {
        // The frame is drawn anew on every call and then read back as bytes from 0 to 255, which
        // the division brings into the range of a Color.
        drawFrame(window_);
        const Image picture = window_.readPicture();
        const std::uint8_t* pixel = picture.at(place.x, place.y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    // The small tolerance absorbs the rounding to bytes, where a grey of 0.5 has no exact value.
    bool shows(Pixels place, Color color) { return glm::distance(drawnAt(place), color.rgb()) < 0.03f; }

    Window window_{{.size = {64, 64}, .offscreen = true}};
    Camera& camera_ = createObject("camera").add<Camera>();
};

TEST_F(Drawing, PartsMillimetresApartKeepTheirOrderFarDownTheRoad)
{
    SceneObject& bike = camera_.object();
    // Near 160000 neighbouring floats are 1/64 m apart, so world positions would put both parts at
    // the same depth. Their 2 mm survive only if positions are taken relative to the camera before
    // precision is lost.
    bike.setPosition({0, 0, 160000});
    for (const auto& [depth, color] : {std::pair(0.503f, colors::red), std::pair(0.505f, colors::blue)}) {
        SceneObject& part = addCard(Vec3(0), color).object();
        part.setParent(bike);
        part.setLocalPosition({0, 0, depth});
    }
    EXPECT_TRUE(shows(middle, colors::red));
    // The red part, added first and so child 0, moves 2 mm behind the blue one, which must now
    // cover it.
    bike.child(0).setLocalPosition({0, 0, 0.507f});
    EXPECT_TRUE(shows(middle, colors::blue));
}

TEST_F(Drawing, ThingsShowWhereTheCameraSaysEvenFarDownTheRoad)
{
    camera_.object().setPosition({0, 0, 90000});
    // The camera draws to the right half, pixels 32 to 64, whose centre is at x = 48. A point up
    // and to the right must land beyond 48 and above 32.
    camera_.viewport = {0.5f, 0, 0.5f, 1};
    const Vec3 upperRight(1.5f, 3, 90010);
    addCard(upperRight, colors::red);

    const Vec3 place = camera_.worldToScreen(upperRight);
    EXPECT_GT(place.x, 48);
    EXPECT_GT(place.y, 32);
    // Screen positions count y from the bottom and pictures from the top, hence 64 - y. The same
    // spot without the flip lies below the centre and must stay black.
    EXPECT_TRUE(shows({place.x, 64 - place.y}, colors::red));
    EXPECT_TRUE(shows({place.x, place.y}, colors::black));
}

TEST_F(Drawing, NearHidesFarAndGlassBlendsFromFarToNear)
{
    // The nearest pane is added first, so drawing in the order of adding would give the wrong
    // blend. Green over red makes (0.5, 0.5, 0), and blue over that makes (0.25, 0.25, 0.5).
    addCard({0, 0, 4}, Material::make(Shader::Unlit, colors::blue.withAlpha(0.5f), Material::Blend::Alpha));
    addCard({0, 0, 5}, Material::make(Shader::Unlit, colors::green.withAlpha(0.5f), Material::Blend::Alpha));
    addCard({0, 0, 6}, colors::red);
    // Added after the red card but behind it, so depth and not order has to hide it.
    addCard({0, 0, 7}, colors::white);
    EXPECT_TRUE(shows(middle, {0.25f, 0.25f, 0.5f}));
}

TEST_F(Drawing, WhatIsHiddenOutOfViewOrOnAnotherLayerCostsNoDraw)
{
    camera_.layers = maskOf(defaultLayer);
    // A negative scale mirrors the card and reverses the winding of its triangles, and it must
    // still count as facing the camera.
    addCard({0, 0, 5}, colors::red).object().setLocalScale({-1, 1, 1});
    addCard({0, 0, -5}, colors::green);
    addCard({0, 0, 3}, colors::green).object().hide();
    addCard({0, 0, 3}, colors::green).object().setLayer(layerNamed("Other"));
    EXPECT_TRUE(shows(middle, colors::red));
    // The green cards are behind the camera, hidden, or on a layer that the camera leaves out, so
    // the red one alone is drawn.
    EXPECT_EQ(gpu::statistics().drawCalls, 1);
}

TEST_F(Drawing, SunFogAndGradingReachASurface)
{
    // With the atmosphere's colours black, whatever light the card shows comes from the sun.
    atmosphere() = {colors::black, colors::black, colors::black};
    addCard({0, 0, 5}, Material::make(Shader::Lit, colors::grey));
    auto& sun = createObject("sun").add<Light>();
    EXPECT_TRUE(shows(middle, colors::grey));

    // A light reaches only the layers in its mask, and the card is on the default one. It stays
    // dark from here on.
    sun.layers = ~maskOf(defaultLayer);
    EXPECT_TRUE(shows(middle, colors::black));

    atmosphere().fogColor = colors::red;
    // Fog lets exp(-density * distance) through. At 5 m this is exp(-ln 2) = 0.5, so the black
    // card turns half red.
    atmosphere().fogDensity = std::log(2.0f) / 5;
    EXPECT_TRUE(shows(middle, {0.5f, 0, 0}));

    camera_.object().add<ColorGrading>(Grade{.saturation = 0});
    // Without saturation the colour becomes its brightness, in which red weighs 0.3: 0.5 * 0.3 =
    // 0.15.
    EXPECT_TRUE(shows(middle, {0.15f, 0.15f, 0.15f}));
}

TEST_F(Drawing, BelowTheHorizonTheSkyShowsItsHazeOrElseItsOwnColour)
{
    atmosphere().sky = makeSky({.horizon = colors::green, .sunSize = 0, .clouds = 0});
    atmosphere().fogColor = colors::blue;
    camera_.background = colors::red;
    // Row 60 looks below the horizon and row 2 high above it. With fog the lower part takes the
    // fog's colour, without fog the horizon's, and the red background must show in neither case.
    for (const auto& [density, below] : {std::pair(0.01f, colors::blue), std::pair(0.0f, colors::green)}) {
        atmosphere().fogDensity = density;
        EXPECT_TRUE(shows({32, 60}, below)) << density;
        EXPECT_FALSE(shows({32, 2}, colors::blue)) << density;
    }
}

TEST_F(Drawing, ACamerasTextureShowsTheRightWayUp)
{
    addCard({0, 2, 5}, colors::red);
    camera_.target = Texture::target({32, 32});
    const TexturePtr blurred = Texture::target({16, 16}, false);
    // The card stands above the centre, so its place in the window tells whether the picture kept
    // its upright side through both copies. The blur has to run first because the second copy
    // reads its result.
    camera_.afterDrawing.add(camera_, [&] {
        copyPicture(*camera_.target, blurred.get(), *Material::make(Shader::Blur));
        copyPicture(*blurred, nullptr, *Material::make(Shader::Copy));
    });
    EXPECT_TRUE(shows({32, 10}, colors::red));
    EXPECT_TRUE(shows({32, 54}, colors::black));
}

TEST_F(Drawing, AMirrorShowsTheSkyOfItsPictureOnlyWhenTurnedUpToIt)
{
    Image picture({1, 8});
    for (int row = 0; row < 8; ++row) {
        // Row 0 is the top of the picture, so the red half is the sky and the blue half the road.
        const Color color = row < 4 ? colors::red : colors::blue;  // sky, road
        for (int channel = 0; channel < 4; ++channel)
            picture.at(0, row)[channel] = static_cast<std::uint8_t>(color.rgba()[channel] * 255);
    }
    const MaterialPtr glass = Material::make(Shader::Unlit, colors::white, Material::Blend::Opaque, Texture::white());
    glass->setTexture(property::reflection, Texture::fromImage(picture));
    SceneObject& mirror = addCard({0, 0, 5}, glass).object();

    // Turning a mirror by 15 degrees turns what it reflects by 30, clear of the border between the
    // halves. A positive pitch tips the card's face upwards, and at 0 the road is still seen.
    for (const auto& [pitch, seen] : {std::pair{0.0f, colors::blue}, {-15, colors::blue}, {15, colors::red}}) {
        mirror.setEuler({pitch, 0, 0});
        EXPECT_TRUE(shows(middle, seen)) << pitch;
    }
}

TEST_F(Drawing, TextIsCentredOnItsObject)
{
    SceneObject& sign = createObject("sign");
    sign.setPosition({0, 0, 5});
    auto& text = sign.add<TextRenderer>("I");
    text.height = 4;
    text.color = colors::green;
    EXPECT_TRUE(shows(middle, colors::green));
    // The letter is narrow, so a spot 12 pixels left of the middle must stay empty. Text that
    // started or ended at its object would miss the middle or reach this far.
    EXPECT_TRUE(shows({20, 32}, colors::black));
}

TEST_F(Drawing, EveryShaderCompilesWithAllItsFeatures)
{
    atmosphere().sky = makeSky({.stars = 1});
    atmosphere().streetLamps = colors::yellow;
    for (const Shader shader :
         {Shader::Lit, Shader::Unlit, Shader::Road, Shader::Water, Shader::Backdrop, Shader::Glow}) {
        const MaterialPtr material = Material::make(shader, colors::white, Material::Blend::Opaque, Texture::white());
        // The numbers, the emission keyword and the textures are set on every material alike, so
        // each shader is drawn with these features switched on.
        for (const auto key : {property::shininess, property::cutoff, property::shine, property::wetness})
            material->setNumber(key, 0.5f);
        material->setKeyword(emissionKeyword, true);
        material->setColor(property::emissionColor, colors::white);
        material->setTexture(property::emissionMap, Texture::white());
        addCard({0, 0, 5}, material);
    }
    drawFrame(window_);
    // Six cards, one for each shader, and the sky.
    EXPECT_EQ(gpu::statistics().drawCalls, 7);
}

}  // namespace
}  // namespace pellion
