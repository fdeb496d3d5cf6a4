#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/image.h"

#include <functional>
#include <memory>

namespace pellion {

namespace gpu {
class Framebuffer;
}

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture to draw with. Nothing is decoded or uploaded until it is first drawn.
/// (0, 0) is its top left corner, and shaders read its colours already multiplied by their alpha.
class Texture {
public:
    // These are read when the texture is uploaded.
    bool repeats = false;
    bool mipmapped = true;
    bool compact = false;  // an opaque picture takes half the memory, at the price of steps in smooth gradients

    /// Called whenever the texture is about to be drawn with, so that a moving picture is only made when it shows.
    std::function<void()> beforeUse;

    /// The shared picture "pictures/<resource>.png" (or .jpg) of the data folder; empty when there is none.
    static TexturePtr find(std::string_view resource);

    /// Like `find`, for a picture that must be there.
    static TexturePtr load(std::string_view resource);

    /// From the bytes of a PNG or JPEG file; empty when they are neither.
    static TexturePtr fromEncoded(std::string encoded);

    static TexturePtr fromImage(Image image);

    /// A blank texture for a camera or `copyPicture` to draw into.
    static TexturePtr target(Pixels size, bool withDepth = true);

    static const TexturePtr& white();

    /// Frees the decoded copies of picture files; those still in use come back when they are next drawn.
    static void releaseDecoded();

    ~Texture();

    /// The resource path, for a texture that has one.
    const std::string& name() const { return name_; }
    Pixels size() const { return size_; }

    /// The pixels of a texture made from an image, to be changed in place or replaced. They are uploaded anew.
    Image& edit();

    /// A copy of the pixels.
    Image decode() const;

    void bind(int unit = 0);
    void bindAsTarget();

private:
    Texture();
    void upload();

    std::string name_;
    Pixels size_{0, 0};
    std::string file_;
    std::string encoded_;
    Image image_;
    bool withDepth_ = false;
    bool edited_ = false;
    gpu::Handle texture_;
    std::unique_ptr<gpu::Framebuffer> framebuffer_;
};

}  // namespace pellion
