/*
 * Keeps a picture in its source form, be it a file path, encoded bytes or plain pixels, and makes
 * a GL texture of it when it is first bound. `bind` runs the `beforeUse` hook, calls `upload` if
 * there is no GL texture yet or the pixels were edited, and then binds. `upload` decodes,
 * multiplies by alpha and computes the smaller levels itself. For drawing into a texture,
 * `bindAsTarget` attaches a framebuffer to it. Uploading and binding need a current GL context.
 */
#include "engine/render/texture.h"

#include "engine/base/data_folder.h"
#include "engine/base/fault.h"
#include "engine/base/heap.h"
#include "engine/render/gpu/framebuffer.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <map>
#include <sstream>

namespace pellion {
namespace {

// Owns the pictures found by name for the rest of the program; `releaseDecoded` gives up only
// their GL textures.
std::map<std::string, TexturePtr, std::less<>> resources;
// Weak, so that a picture dies with its last user; `fromEncoded` sweeps out the dead entries.
std::vector<std::weak_ptr<Texture>> embedded;

std::string contentsOf(const std::string& file)
{
    // A file that cannot be opened gives an empty string, as inserting nothing only sets the
    // stream's fail bit.
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

/// Filtering would otherwise pull the colour of invisible pixels into the edges.
void multiplyByAlpha(Image& image)
{
    for (std::size_t pixel = 0; pixel < image.bytes.size(); pixel += 4) {
        const unsigned alpha = image.bytes[pixel + 3];
        // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Opaque pixels
        // are left as they are.
        for (std::size_t channel = pixel; alpha < 255 && channel < pixel + 3; ++channel)
            image.bytes[channel] = std::uint8_t((image.bytes[channel] * alpha + 127) / 255);
    }
}

bool isOpaque(const Image& image)
{
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4)
        if (image.bytes[alpha] < 255)
            return false;
    return true;
}

/// The next level of a mipmap. Left to a software renderer, making these costs a shader and much time.
Image halved(const Image& image)
{
    Image half(glm::max(image.size / 2, 1), image.channels);
    const int channels = image.channels;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.y; ++y) {
        // Spread over the whole picture, so that an odd size loses no edge.
        const int top = ((2 * y + 1) * image.size.y / half.size.y - 1) / 2;
        // With 5 rows halved to 2, `top` is 0 and then 3, so rows 0 and 1 make the first output
        // row and 3 and 4 the second. Both edges count, and the middle row is dropped.
        const std::uint8_t* upper = &image.bytes[std::size_t(top) * image.size.x * channels];
        // A picture one pixel high has no second row, so its only row is averaged with itself;
        // `across` does the same for the width.
        const std::uint8_t* lower = upper + (image.size.y > 1 ? image.size.x * channels : 0);
        const int across = image.size.x > 1 ? channels : 0;
        for (int x = 0; x < half.size.x; ++x) {
            const int left = ((2 * x + 1) * image.size.x / half.size.x - 1) / 2 * channels;
            for (int i = left; i < left + channels; ++i)
                *out++ = std::uint8_t((upper[i] + upper[i + across] + lower[i] + lower[i + across] + 2) / 4);
        }
    }
    return half;
}

std::vector<std::uint16_t> packedAs565(const Image& image)
{
    // Scales with rounding: 200 of 255 becomes (200 * 31 + 127) / 255 = 24 of 31.
    const auto narrowed = [](unsigned channel, unsigned highest) { return (channel * highest + 127) / 255; };
    std::vector<std::uint16_t> packed(image.bytes.size() / 4);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const std::uint8_t* pixel = &image.bytes[i * 4];
        packed[i] = std::uint16_t(narrowed(pixel[0], 31) << 11 | narrowed(pixel[1], 63) << 5 | narrowed(pixel[2], 31));
    }
    return packed;
}

/// An image without bytes leaves the level blank.
void storeLevel(int level, Pixels size, const Image& image, bool as565)
{
    const auto store = [&](GLint stored, GLenum given, GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, stored, size.x, size.y, 0, given, type, pixels);
    };
    // The packed copy is a temporary that lives until `store` returns, which is long enough
    // because glTexImage2D has copied the pixels by then.
    if (as565)
        store(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packedAs565(image).data());
    else if (image.channels == 1)
        store(GL_R8, GL_RED, GL_UNSIGNED_BYTE, image.bytes.data());
    else
        store(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.empty() ? nullptr : image.bytes.data());
}

}  // namespace

Texture::Texture() = default;
Texture::~Texture() = default;

TexturePtr Texture::find(std::string_view resource)
{
    // Only successes are remembered, so a missing picture is looked for on disk again at each
    // call.
    if (const auto known = resources.find(resource); known != resources.end())
        return known->second;
    for (const char* extension : {".png", ".jpg"}) {
        const std::string file = dataPath("pictures/" + std::string(resource) + extension);
        // The bytes serve only to measure the picture here; `decode` reads the file again.
        if (const auto size = Image::measure(contentsOf(file))) {
            TexturePtr texture(new Texture);
            texture->name_ = resource;
            texture->file_ = file;
            texture->size_ = *size;
            return resources[texture->name_] = texture;
        }
    }
    return nullptr;
}

TexturePtr Texture::load(std::string_view resource)
{
    TexturePtr texture = find(resource);
    if (!texture)
        throw Fault("there is no picture \"" + std::string(resource) + "\"");
    return texture;
}

TexturePtr Texture::fromEncoded(std::string encoded)
{
    const auto size = Image::measure(encoded);
    if (!size)
        return nullptr;
    TexturePtr texture(new Texture);
    texture->encoded_ = std::move(encoded);
    texture->size_ = *size;
    std::erase_if(embedded, [](const auto& other) { return other.expired(); });
    embedded.push_back(texture);
    return texture;
}

TexturePtr Texture::fromImage(Image image)
{
    TexturePtr texture(new Texture);
    texture->size_ = image.size;
    texture->image_ = std::move(image);
    return texture;
}

TexturePtr Texture::target(Pixels size, bool withDepth)
{
    TexturePtr texture(new Texture);
    texture->size_ = size;
    texture->withDepth_ = withDepth;
    // `upload` makes no smaller levels for a blank texture. A filter that asked for them would
    // leave it incomplete, and it would read as black.
    texture->mipmapped = false;
    return texture;
}

const TexturePtr& Texture::white()
{
    static const TexturePtr texture = [] {
        Image image({1, 1});
        image.bytes.assign(4, 255);
        return fromImage(std::move(image));
    }();
    return texture;
}

void Texture::releaseDecoded()
{
    // Without its handle a texture is uploaded anew by the next `bind`. Textures made by
    // `fromImage` or `target` are in neither list and keep theirs.
    for (const auto& [name, texture] : resources)
        texture->texture_ = {};
    for (const auto& reference : embedded)
        if (const TexturePtr texture = reference.lock())
            texture->texture_ = {};
}

Image& Texture::edit()
{
    // The upload waits for the next `bind`, so several edits before it cost only one. Changes made
    // later through a kept reference are not noticed; call `edit` again.
    edited_ = true;
    return image_;
}

Image Texture::decode() const
{
    if (file_.empty() && encoded_.empty())
        return image_;
    // A file that is cut short after its header shows as nothing.
    return Image::decode(file_.empty() ? encoded_ : contentsOf(file_)).value_or(Image(size_));
}

void Texture::upload()
{
    // Ink needs no preparing, so a large glyph atlas is spared the copy.
    const bool inkOnly = image_.channels == 1;
    Image prepared = inkOnly ? Image() : decode();
    multiplyByAlpha(prepared);
    const Image& image = inkOnly ? image_ : prepared;
    const bool blank = image.bytes.empty();
    if (!blank)
        size_ = image.size;

    // The framebuffer is attached to the texture replaced below, so it has to go too;
    // `bindAsTarget` makes a new one.
    framebuffer_.reset();
    texture_ = gpu::Handle(gpu::Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // All four components read the red channel, so ink acts as white already multiplied by its
    // coverage.
    if (inkOnly)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Blending between two levels makes a processor's every look-up half as dear again.
    const GLint levels = gpu::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? levels : GL_LINEAR);

    // Settled once for all levels, since GL wants one format throughout a mipmap. Averaging opaque
    // pixels keeps them opaque.
    const bool as565 = compact && !inkOnly && isOpaque(image);
    storeLevel(0, size_, image, as565);
    const Image* larger = &image;
    // A side of 1 stays 1 until the other gets there: 5 by 2 is followed by 2 by 1 and 1 by 1.
    for (int level = 1; mipmapped && !blank && larger->size != Pixels(1); ++level) {
        // `larger` may point at `prepared` itself: `halved` has finished reading it before the
        // assignment replaces it. From here on `image` may name a smaller level too.
        prepared = halved(*larger);
        larger = &prepared;
        storeLevel(level, prepared.size, prepared, as565);
    }
    edited_ = false;
    // Decoding leaves holes in the heap, and a scene's first picture decodes dozens of files.
    if (!file_.empty() || !encoded_.empty())
        returnFreeMemory();
}

void Texture::bind(int unit)
{
    // Comes before the test of `edited_`, so that pixels changed by the hook show in this very
    // draw.
    if (beforeUse)
        beforeUse();
    // Selected before `upload`, which binds the new texture to the active unit and would otherwise
    // displace another unit's.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture_ || edited_)
        upload();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

void Texture::bindAsTarget()
{
    if (!texture_)
        upload();
    if (!framebuffer_)
        framebuffer_ = std::make_unique<gpu::Framebuffer>(size_, texture_, withDepth_);
    framebuffer_->bind();
}

}  // namespace pellion
