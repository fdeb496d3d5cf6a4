#include "engine/render/render_system.h"

#include "engine/base/heap.h"
#include "engine/render/drawable.h"
#include "engine/render/model.h"
#include "engine/render/shading/programs.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pellion {
namespace {

void releaseDrawing()
{
    Texture::releaseDecoded();
    shading::releasePrograms();
}

}  // namespace

RenderSystem::RenderSystem() : System({Phase::Effects})
{
#ifdef __GLIBC__
    // Left to itself, the allocator soon serves pictures from the common heap, and their holes stay in memory.
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, megabyte / 2);
    mallopt(M_TRIM_THRESHOLD, 8 * megabyte);
#endif
    // Before the next scene is built, so that the driver never holds two scenes' pictures and shaders at once.
    scenes().scenesClosed.add(*this, [] {
        releaseDrawing();
        if (Window* window = Window::current())
            window->releaseBatches();
        returnFreeMemory();
    });
    scenes().activeSceneChanged.add(*this, [this] {
        Model::releaseUnused();
        releaseDrawing();
        returnFreeMemory();  // or the allocator would keep all that for itself
        sceneChangedAt_ = Time::frame();
    });
}

Atmosphere& RenderSystem::atmosphere()
{
    if (!atmosphereOwner_) {
        atmosphere_ = {};
        atmosphereOwner_ = scenes().activeRoot();
    }
    return atmosphere_;
}

void RenderSystem::run(Phase)
{
    // What a scene destroys as it starts, such as the roads of the other places, goes only at the end of that frame.
    if (sceneChangedAt_ && Time::frame() > *sceneChangedAt_) {
        sceneChangedAt_.reset();
        Model::releaseUnused();
        returnFreeMemory();
    }
    for (Effect* effect : effects)
        effect->advance(effect->realTime ? Time::step : Time::delta());
}

RenderSystem& renderSystem()
{
    return world().system<RenderSystem>();
}

Atmosphere& atmosphere()
{
    return renderSystem().atmosphere();
}

}  // namespace pellion
