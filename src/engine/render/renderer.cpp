#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/render_system.h"
#include "engine/render/shading/camera_pass.h"
#include "engine/render/shading/programs.h"

#include <GLES3/gl3.h>

namespace pellion {
namespace {

constexpr int smoothingSamples = 4;

Quality currentQuality = Quality::High;
std::function<void(Pixels)> overlay;
std::uint64_t pictureCount = 0;

void bindTarget(Texture* target)
{
    if (!target) {
        Window::current()->bindPicture();
        return;
    }
    target->bindAsTarget();
    gpu::setViewport({0, 0, target->size().x, target->size().y});
    gpu::clearScissor();
}

void drawCameras(bool aboveInterface)
{
    // Listeners may switch cameras on and off.
    std::vector<Ref<Camera>> cameras(renderSystem().cameras.begin(), renderSystem().cameras.end());
    std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return std::pair(!camera->target, camera->depth); });
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->isRunning() || camera->aboveInterface != aboveInterface)
            continue;
        camera->beforeDrawing.raise();
        bindTarget(camera->target.get());
        guarded(camera, "the drawing", [&] { drawCameraPass(*camera); });
        camera->afterDrawing.raise();
    }
}

}  // namespace

Quality quality()
{
    return currentQuality;
}

void setQuality(Quality level)
{
    currentQuality = level;
}

void drawFrame(Window& window)
{
    window.beginPicture(currentQuality == Quality::High ? smoothingSamples : 1);
    drawCameras(false);
    // For the other threads to draw the last of the scene while this one lays out the interface.
    if (gpu::isSoftware())
        gpu::flush();
    // The compiler holds megabytes, and comes back by itself for the next new shader. The interface seldom needs
    // one, and uploads its pictures after this.
    glReleaseShaderCompiler();
    window.resolvePicture();
    if (overlay)
        overlay(window.size());
    drawCameras(true);
    ++pictureCount;
}

std::uint64_t picturesDrawn()
{
    return pictureCount;
}

void setOverlay(std::function<void(Pixels size)> paint)
{
    overlay = std::move(paint);
}

void copyPicture(Texture& source, Texture* destination, const Material& material, int pass)
{
    bindTarget(destination);
    gpu::Program& program = shading::program(material.shader == Shader::Blur ? Shader::Blur : Shader::Copy);
    program.use();
    program.set("uFlip", destination ? 1.0f : -1.0f);
    program.set("uColor", material.color().rgba() * material.number(property::intensity, 1));
    program.set("uStep", Vec2(material.vector(property::blurSize)) * (pass == 0 ? Vec2(1, 0) : Vec2(0, 1)));
    source.bind();
    gpu::setState(material.blend);
    shading::coverTarget();
}

}  // namespace pellion
