#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/image.h"

namespace pellion::gpu {

/// A surface to draw on that is not the display.
class Framebuffer {
public:
    /// With colour, depth and stencil storage of its own. More than one sample smooths edges.
    Framebuffer(Pixels size, int samples);

    /// Draws into a texture.
    Framebuffer(Pixels size, const Handle& texture, bool withDepth);

    void bind() const;
    Pixels size() const { return size_; }

    /// Copies the picture to another surface of the same size (none: the display), and leaves that one bound.
    void copyTo(const Framebuffer* destination) const;

private:
    Handle addStorage(unsigned attachment, unsigned format, int samples) const;

    Pixels size_;
    Handle framebuffer_{Handle::Kind::Framebuffer};
    Handle color_;
    Handle depth_;
};

}  // namespace pellion::gpu
