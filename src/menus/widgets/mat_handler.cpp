/*
 * Builds a texture path from a folder and two indices, and puts the texture it finds on the
 * material, also as emission map where that keyword is on.
 */
#include "menus/widgets/mat_handler.h"

#include "engine/render/texture.h"

#include <fmt/format.h>

namespace pellion {

void MatHandler::wearSkin(std::string_view folder, int index, int skinIndex) const
{
    const TexturePtr skin = Texture::find(fmt::format("{}/Textures/{}/{}", folder, index, skinIndex));
    if (MyMaterials->hasKeyword(emissionKeyword))
        MyMaterials->setTexture(property::emissionMap, skin);
    MyMaterials->setTexture(property::mainTexture, skin);
}

}  // namespace pellion
