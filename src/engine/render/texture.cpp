#include "engine/render/texture.h"

#include "engine/base/data_folder.h"
#include "engine/base/fault.h"
#include "engine/render/gpu/framebuffer.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <map>
#include <sstream>

namespace pellion {
namespace {

std::map<std::string, TexturePtr, std::less<>> resources;
std::vector<std::weak_ptr<Texture>> embedded;

std::string contentsOf(const std::string& file)
{
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

/// Filtering would otherwise pull the colour of invisible pixels into the edges.
void multiplyByAlpha(Image& image)
{
    for (std::size_t pixel = 0; pixel < image.bytes.size(); pixel += 4) {
        const unsigned alpha = image.bytes[pixel + 3];
        for (std::size_t channel = pixel; alpha < 255 && channel < pixel + 3; ++channel)
            image.bytes[channel] = std::uint8_t((image.bytes[channel] * alpha + 127) / 255);
    }
}

/// Repacks the pixels as red, green and blue alone, unless any of them is see-through.
void dropUnusedAlpha(Image& image)
{
    const std::size_t pixels = image.bytes.size() / 4;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        if (image.bytes[pixel * 4 + 3] < 255)
            return;
    }
    for (std::size_t byte = 0; byte < pixels * 3; ++byte)
        image.bytes[byte] = image.bytes[byte + byte / 3];
    image.bytes.resize(pixels * 3);
    image.channels = 3;
}

/// How the driver stores an image's pixels, and how they are handed to it.
std::pair<GLint, GLenum> formatsOf(const Image& image)
{
    switch (image.channels) {
    case 1: return {GL_R8, GL_RED};
    case 3: return {GL_RGB565, GL_RGB};
    default: return {GL_RGBA8, GL_RGBA};
    }
}

}  // namespace

Texture::Texture() = default;
Texture::~Texture() = default;

TexturePtr Texture::find(std::string_view resource)
{
    if (const auto known = resources.find(resource); known != resources.end())
        return known->second;
    for (const char* extension : {".png", ".jpg"}) {
        const std::string file = dataPath("pictures/" + std::string(resource) + extension);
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
    for (const auto& [name, texture] : resources)
        texture->texture_ = {};
    for (const auto& reference : embedded)
        if (const TexturePtr texture = reference.lock())
            texture->texture_ = {};
}

Image& Texture::edit()
{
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
    if (compact && !inkOnly)
        dropUnusedAlpha(prepared);
    const Image& image = inkOnly ? image_ : prepared;
    const bool blank = image.bytes.empty();
    if (!blank)
        size_ = image.size;

    framebuffer_.reset();
    texture_ = gpu::Handle(gpu::Handle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    const auto [stored, given] = formatsOf(image);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, size_.x, size_.y, 0, given, GL_UNSIGNED_BYTE,
                 blank ? nullptr : image.bytes.data());
    if (inkOnly)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Blending between two levels makes a processor's every look-up half as dear again.
    const GLint levels = gpu::isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? levels : GL_LINEAR);
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    edited_ = false;
}

void Texture::bind(int unit)
{
    if (beforeUse)
        beforeUse();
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
