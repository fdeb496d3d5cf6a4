/*
 * Turns resource names into materials, pictures and sprites. Each name goes through a fresh string
 * that is not set from the object, so these functions fill objects but cannot write them out.
 * Lists are appended to, not replaced.
 */
#include "core/stores/resource_fields.h"

#include "engine/base/log.h"

namespace pellion {

void resourceField(Fields& field, Fields::Name name, MaterialPtr& material)
{
    std::string resource;
    field(name, resource);
    if (!resource.empty()) {
        material = Material::named(resource);
    }
}

void resourceField(Fields& field, Fields::Name name, TexturePtr& texture)
{
    std::string resource;
    field(name, resource);
    if (!resource.empty()) {
        // A failed search leaves null here, so an earlier picture is dropped, while an empty name
        // keeps it.
        texture = Texture::find(resource);
        if (!texture) {
            logWarning("The picture {} of {} is missing", resource, name);
        }
    }
}

void resourceField(Fields& field, Fields::Name name, std::vector<MaterialPtr>& materials)
{
    std::vector<std::string> resources;
    field(name, resources);
    for (const std::string& resource : resources) {
        materials.push_back(Material::named(resource));
    }
}

void resourceField(Fields& field, Fields::Name name, std::vector<ui::Sprite>& sprites)
{
    std::vector<std::string> resources;
    field(name, resources);
    for (const std::string& resource : resources) {
        sprites.emplace_back(resource);
    }
}

}  // namespace pellion
