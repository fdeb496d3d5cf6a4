// The skins that the arena's bike and rider wear, on the menu's stage or in a match.
#include "engine/scene/scene_manager.h"
#include "menus/widgets/mat_handler.h"
#include "playtest/reading.h"

namespace pellion {
namespace {

void readLook(Fields& field)
{
    for (const auto& wearer : findComponents<MatHandler>()) {
        const TexturePtr skin = wearer->MyMaterials->texture();
        if (!skin || !wearer->object().isActiveInHierarchy())
            continue;
        std::string name = skin->name();
        if (name.starts_with("BikesTex"))
            field("bike", name);
        else
            field("rider", name);
    }
}

const Reading look("look", readLook);

}  // namespace
}  // namespace pellion
