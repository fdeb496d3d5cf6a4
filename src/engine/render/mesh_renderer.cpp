/*
 * Turns meshes placed in the scene into draw items, with helpers that work on the renderers of an
 * object tree. When a camera pass calls collect, each section that has a material becomes one
 * item, entered again as a shadow if the object casts one.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace pellion {

Material& MeshRenderer::ownMaterial(std::size_t slot)
{
    MaterialPtr& material = materials.at(slot);
    // The slot itself counts as one holder. A copy has no other, so later calls return that same
    // material until it is shared again.
    if (material.use_count() > 1)
        material = material->copy();
    return *material;
}

Bounds MeshRenderer::bounds() const
{
    return (mesh ? mesh->bounds() : Bounds()).transformed(object().worldMatrix());
}

void MeshRenderer::collect(DrawList& list)
{
    if (!mesh || (drawDistance > 0 && glm::distance(bounds().center(), list.eye) > drawDistance))
        return;
    // A surplus on either side is ignored: three sections with two materials draw sections 0 and
    // 1.
    for (std::size_t section = 0; section < std::min(mesh->sectionCount(), materials.size()); ++section) {
        if (!materials[section])
            continue;
        const DrawItem item{mesh.get(), section,          materials[section].get(), object().worldMatrix(),
                            tint,       object().layer(), roundingLoss(object())};
        list.add(item);
        if (castsShadow)
            list.addShadowOf(item);
    }
}

void replaceMaterial(SceneObject& root, std::string_view name, const MaterialPtr& replacement)
{
    for (const auto& renderer : root.getAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        for (MaterialPtr& material : renderer->materials)
            if (material && material->name() == name)
                material = replacement;
    }
}

void setCastsShadows(SceneObject& root, bool casts)
{
    for (const auto& renderer : root.getAllInChildren<MeshRenderer>(Search::IncludeHidden))
        renderer->castsShadow = casts;
}

Bounds drawnBounds(const SceneObject& root)
{
    const auto renderers = root.getAllInChildren<MeshRenderer>();
    // Starting from a real box keeps the world's origin from stretching the result; with no
    // renderer it is a point at the root.
    Bounds all = renderers.empty() ? Bounds{root.position(), root.position()} : renderers.front()->bounds();
    for (const auto& renderer : renderers)
        all = {glm::min(all.min, renderer->bounds().min), glm::max(all.max, renderer->bounds().max)};
    return all;
}

}  // namespace pellion
