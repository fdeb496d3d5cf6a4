#include "engine/render/render_system.h"

#include "engine/render/drawable.h"
#include "engine/render/model.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pellion {

RenderSystem::RenderSystem() : System({Phase::Effects})
{
    scenes().activeSceneChanged.add(*this, [] {
        Model::releaseUnused();
        Texture::releaseDecoded();
#ifdef __GLIBC__
        malloc_trim(0);  // or the allocator would keep all that for itself
#endif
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
