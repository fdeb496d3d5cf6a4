/*
 * Holds a picture by resource name, by texture or both, and looks a bare name up at the first call
 * of texture().
 */
#include "engine/ui/sprite.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace pellion::ui {

Sprite::Sprite(std::string resource) : resource_(std::move(resource)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture))
{
    if (texture_) {
        resource_ = texture_->name();
    }
}

bool Sprite::operator==(const Sprite& other) const
{
    // Names decide when there are any; two nameless sprites must share one texture.
    return resource_ == other.resource_ && (!resource_.empty() || texture_ == other.texture_);
}

Texture* Sprite::texture() const
{
    if (!texture_ && !lookedUp_ && !resource_.empty()) {
        // Set before the search, so a missing picture is searched for and logged once per sprite.
        lookedUp_ = true;
        texture_ = Texture::find(resource_);
        if (!texture_) {
            logWarning("There is no picture \"{}\"", resource_);
        }
    }
    return texture_.get();
}

}  // namespace pellion::ui
