/*
 * Draws the world as one camera sees it, into a target that the caller has bound. It chooses the
 * lights, lets the drawables fill a list, sorts that, and paints opaque surfaces, sky, cast
 * shadows and blended surfaces in this order, with the camera's extra draws in between. Clearing
 * comes before all painting, since the shadows count on a stencil of zeros.
 */
#include "engine/render/shading/camera_pass.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shading/surface_painter.h"
#include "engine/scene/scene_object.h"

#include <GLES3/gl3.h>

namespace pellion {
namespace {

constexpr float lowestShadowSun = 0.25f;  // sine of its height; a lower sun would cast endless shadows

// Picks at most one sun, the strongest, and one other light, the nearest to the eye whatever its
// strength. On a tie the earlier one stays.
shading::Lights chooseLights(Vec3 eye)
{
    const auto distanceTo = [eye](const Light* light) { return glm::distance(light->object().position(), eye); };
    shading::Lights chosen;
    for (const Light* light : renderSystem().lights) {
        if (light->intensity <= 0 || light->layers == 0)
            continue;
        if (light->kind == Light::Kind::Sun) {
            if (!chosen.sun || light->intensity > chosen.sun->intensity)
                chosen.sun = light;
        } else if (!chosen.spot || distanceTo(light) < distanceTo(chosen.spot)) {
            chosen.spot = light;
        }
    }
    return chosen;
}

/// Slides every point along the sunlight until it meets the ground.
std::optional<Mat4> shadowProjection(const Light* sun)
{
    if (!sun || quality() == Quality::Low)
        return std::nullopt;
    const Vec3 ray = sun->object().forward();
    // Sideways travel for each metre of height: a ray of (0.6, -0.8, 0) gives 0.75 in x. For a
    // ray.y of -0.1 the divisor stays at 0.25, which limits the slide to four times the height.
    const Vec3 slide = Vec3(ray.x, 0, ray.z) / std::max(-ray.y, lowestShadowSun);
    const float height = atmosphere().groundHeight + 0.015f;
    Mat4 flatten(1);
    flatten[1] = Vec4(slide, 0);
    // With the column above, x becomes x + slide.x * (y - height), and y becomes height. At height
    // 1 and slide.x 0.75, a point at y 3 moves by 1.5.
    flatten[3] = Vec4(worldUp * height - slide * height, 1);
    return flatten;
}

/// `sky` is the colour that the sky leaves to the clear, if any.
void clearArea(const Camera& camera, std::optional<Vec3> sky)
{
    gpu::setViewport(camera.area());
    gpu::setScissor(camera.area());
    gpu::setState(gpu::Blend::Opaque, gpu::Depth::TestAndWrite);
    // The background is multiplied by its alpha: 0.8 at alpha 0.5 clears to 0.4.
    const Vec4 color = sky ? Vec4(*sky, 1) : Vec4(camera.background.rgb() * camera.background.a, camera.background.a);
    glClearColor(color.r, color.g, color.b, color.a);
    // Depth is cleared even when the colour is kept, so that what earlier cameras drew can't hide
    // this one's surfaces.
    const GLbitfield colorBit = camera.clear == Camera::Clear::Nothing ? 0 : GL_COLOR_BUFFER_BIT;
    glClear(colorBit | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void drawExtras(shading::SurfacePainter& painter, const Camera& camera, DrawStage stage)
{
    for (const ExtraDraw& extra : camera.extraDraws)
        if (extra.stage == stage && extra.mesh && extra.material)
            painter.draw({extra.mesh.get(), 0, extra.material.get(), extra.transform});
}

/// The stencil lets each pixel be darkened once, however many triangles lie on it.
void drawShadows(shading::SurfacePainter& painter, const std::vector<DrawItem>& shadows)
{
    if (shadows.empty())
        return;
    const MaterialPtr ink = Material::make(Shader::Unlit, atmosphere().shadowColor, Material::Blend::Alpha);
    // Flattened triangles can land facing up or down, depending on how they faced the sun.
    ink->doubleSided = true;
    glEnable(GL_STENCIL_TEST);
    // The first triangle to show on a pixel finds 0 and raises it to 1; the next finds 1 and is
    // dropped. Failing the depth test leaves the 0.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const DrawItem& item : shadows)
        painter.draw({item.mesh, item.section, ink.get(), item.transform});
    glDisable(GL_STENCIL_TEST);
}

}  // namespace

void drawCameraPass(const Camera& camera)
{
    const shading::Lights lights = chooseLights(camera.object().position());
    DrawList list(camera, shadowProjection(lights.sun));
    for (Drawable* drawable : renderSystem().drawables)
        if (camera.layers & maskOf(drawable->object().layer()))
            drawable->collect(list);
    list.sort();

    shading::SurfacePainter painter(list, lights);
    clearArea(camera, camera.clear == Camera::Clear::Sky ? painter.hazeBelowHorizon() : std::nullopt);
    drawExtras(painter, camera, DrawStage::BeforeOpaque);
    for (const DrawItem& item : list.opaque)
        painter.draw(item);
    // The sky has to be there before the blended surfaces, which mix with what lies behind them.
    if (camera.clear == Camera::Clear::Sky)
        painter.drawSky();
    drawExtras(painter, camera, DrawStage::AfterOpaque);

    // Shadows and pools of light lie on other surfaces, and must win against them at any distance.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-0.5f, -2);
    drawShadows(painter, list.shadows);
    for (const DrawItem& item : list.blended)
        painter.draw(item);
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawExtras(painter, camera, DrawStage::AfterBlended);
}

}  // namespace pellion
