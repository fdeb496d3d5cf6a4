#pragma once

#include "engine/ui/box.h"

#include <memory>
#include <string>

namespace pellion {
class Texture;
}

namespace pellion::ui {

/// A picture for an Image; a cheap value, which may be empty.
class Sprite {
public:
    Sprite() = default;
    /// A picture resource, such as "icons/coin". It is not read until it is first drawn.
    explicit Sprite(std::string resource);
    explicit Sprite(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture_ || !resource_.empty(); }
    bool operator==(const Sprite& other) const;

    const std::string& resource() const { return resource_; }
    /// Null when the sprite is empty or its resource is missing.
    Texture* texture() const;

private:
    std::string resource_;
    mutable std::shared_ptr<Texture> texture_;
    mutable bool lookedUp_ = false;
};

}  // namespace pellion::ui
