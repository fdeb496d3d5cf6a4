/*
 * Looks up what a match loads by its exact path. A missing template throws, as the caller is given
 * a reference, while a missing material comes back as null and must be tested for.
 */
#include "arena/loading/arena_resources.h"

#include "engine/base/fault.h"

namespace pellion {

const Template& ArenaResources::templateAt(const std::string& path) const
{
    const auto found = templates.find(path);
    if (found == templates.end())
        throw Fault("There is no template " + path);
    return found->second;
}

MaterialPtr ArenaResources::findMaterial(const std::string& path) const
{
    const auto found = materials.find(path);
    return found == materials.end() ? nullptr : found->second;
}

}  // namespace pellion
