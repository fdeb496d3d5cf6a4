/*
 * Stores a material's values, textures and keywords, and lets a named material be used before its
 * definition arrives. Asking for a name again gives the same object, and early edits to those
 * three survive `define`, which fills in the rest. Numbers and colours share one table of
 * four-component vectors.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace pellion {

MaterialPtr Material::named(std::string_view name)
{
    // Holds a share of each named material, so it lives on when its users let go.
    static std::map<std::string, MaterialPtr, std::less<>> shared;
    MaterialPtr& material = shared[std::string(name)];
    if (!material) {
        material = std::make_shared<Material>();
        material->name_.text = name;
    }
    return material;
}

MaterialPtr Material::make(Shader shader, Color color, Blend blend, TexturePtr texture)
{
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->blend = blend;
    material->defined_ = true;
    material->setColor(property::color, color);
    material->setTexture(property::mainTexture, std::move(texture));
    return material;
}

MaterialPtr Material::copy() const
{
    return std::make_shared<Material>(*this);
}

Color Material::color(std::string_view key, Color fallback) const
{
    const Vec4 value = vector(key, fallback.rgba());
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::vector(std::string_view key, Vec4 fallback) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

float Material::number(std::string_view key, float fallback) const
{
    return vector(key, Vec4(fallback)).x;
}

TexturePtr Material::texture(std::string_view key) const
{
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

bool Material::has(std::string_view key) const
{
    // A texture set to null counts as absent, while a value counts once it is set.
    return values_.contains(key) || texture(key);
}

void Material::setColor(std::string_view key, Color color)
{
    setVector(key, color.rgba());
}

void Material::setVector(std::string_view key, Vec4 vector)
{
    values_[std::string(key)] = vector;
}

void Material::setNumber(std::string_view key, float number)
{
    setVector(key, Vec4(number));
}

void Material::setTexture(std::string_view key, TexturePtr texture)
{
    textures_[std::string(key)] = std::move(texture);
}

bool Material::hasKeyword(std::string_view keyword) const
{
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::setKeyword(std::string_view keyword, bool enabled)
{
    // Taken out of both lists first, so a keyword stands in one of them at most, and once.
    std::erase(keywords, keyword);
    std::erase(keywordsSwitchedOff_, keyword);
    (enabled ? keywords : keywordsSwitchedOff_).emplace_back(keyword);
}

void Material::define(const Material& authored)
{
    if (defined_)
        return;
    // Keeps the early edits while the assignment below overwrites this material, its shader and
    // blend included.
    Material edits = *this;
    *this = authored;
    defined_ = true;

    // Merging moves over only the keys that the edits lack.
    edits.values_.merge(values_);
    edits.textures_.merge(textures_);
    // If an edit made a colour red, and the authored material has it blue beside a number 0.5, the
    // result is red and 0.5.
    values_ = std::move(edits.values_);
    textures_ = std::move(edits.textures_);
    for (const std::string& keyword : edits.keywords)
        setKeyword(keyword, true);
    // Takes out keywords that the authored material has on but an early edit switched off.
    for (const std::string& keyword : edits.keywordsSwitchedOff_)
        setKeyword(keyword, false);
}

}  // namespace pellion
