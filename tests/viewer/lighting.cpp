/*
 * Sets the global atmosphere, and adds lights to the current scene, for one named mood.
 * `setUpLighting` picks a function from a table, and that function fills in the atmosphere with a
 * sky of its own; "studio" skips the table and adds just a sun. Night and rain also get a
 * headlight that hangs on the camera.
 */
#include "lighting.h"

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"
#include "engine/scene/scene_manager.h"

namespace pellion {
namespace {

constexpr auto hex = [](std::uint32_t rgb) { return Color::hex(rgb); };

void addSun(Color color, float intensity, Vec3 euler)
{
    SceneObject& object = createObject("sun");
    object.setEuler(euler);
    auto& sun = object.add<Light>();
    sun.color = color;
    sun.intensity = intensity;
}

void addHeadlight(SceneObject& camera)
{
    // As a child of the camera it follows every later move, a little below and ahead of it,
    // pitched by 3 degrees.
    SceneObject& object = camera.addChild("headlight", {0, -0.3f, 1});
    object.setLocalEuler({3, 0, 0});
    auto& spot = object.add<Light>(Light::Kind::Spot);
    spot.color = hex(0xFFF2D8);
    spot.intensity = 15;
}

void day()
{
    atmosphere() = {hex(0xB4C4E4), hex(0xB0B4C0), hex(0x8C8478), 1, hex(0xC4E4FF), 0.0022f, makeSky({})};
    addSun(hex(0xFFF0D0), 0.85f, {48, 38, 0});
}

void evening()
{
    const SkyLook sky{hex(0x3A3C94), hex(0xFF8E5E), hex(0xFFD890), {-0.22f, 0.11f, 1}, 3.2f,
                      0.9f,          0.42f,         hex(0xFFB890), hex(0x9A5C94)};
    atmosphere() = {hex(0xC8ACC4), hex(0xD8A498), hex(0x70586C), 1, hex(0xFFAC7C), 0.0028f, makeSky(sky)};
}

void night()
{
    const SkyLook sky{hex(0x050A24), hex(0x22346C), hex(0xD0E0FF), {0.3f, 0.33f, 1}, 1.7f,
                      0.25f,         0.3f,          hex(0x34467C), hex(0x141E44),    1};
    atmosphere() = {hex(0x6070A8), hex(0x505C8C), hex(0x303450), 1,
                    hex(0x1E2C5C), 0.0045f,       makeSky(sky),  hex(0xFFCC88)};
}

void fog()
{
    const SkyLook sky{hex(0xA4B8CC), hex(0xCCD6DE), hex(0xF0ECE0), {-0.3f, 0.4f, 1}, 2, 0.5f, 0};
    atmosphere() = {hex(0xDCE2EC), hex(0xC0C6D0), hex(0x888C94), 1, hex(0xCCD6DE), 0.013f, makeSky(sky)};
}

void rain()
{
    const SkyLook sky{hex(0x28344C), hex(0x687C94), {}, worldUp, 0, 0, 0.85f, hex(0x64748C), hex(0x303C54)};
    atmosphere() = {hex(0x9CACC8), hex(0x8490A8), hex(0x4C5464), 1,
                    hex(0x60748C), 0.0065f,       makeSky(sky),  hex(0xD8B480)};
    // Changes the material shared under this name, the same one that the viewer's `addRoad` puts
    // on its road.
    Material::named("road")->setNumber(property::wetness, 1);
}

}  // namespace

void setUpLighting(const std::string& name, SceneObject& camera)
{
    if (name == "studio") {
        // The sun's heading is relative to the camera: one facing 90 degrees gets a sun at 125.
        // The camera must therefore have its final pose before this call.
        addSun(hex(0xFFF6E8), 0.8f, {45, camera.euler().y + 35, 0});
        return;
    }
    const std::map<std::string, void (*)()> moods = {
        {"day", day}, {"evening", evening}, {"night", night}, {"fog", fog}, {"rain", rain}};
    // `at` throws `std::out_of_range` for an unknown name, before any light is added.
    moods.at(name)();
    if (name == "night" || name == "rain")
        addHeadlight(camera);
}

}  // namespace pellion
