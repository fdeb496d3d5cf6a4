#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

#include <map>

namespace pellion {

/// What each shader reads is listed with the property names below.
enum class Shader {
    Lit,
    Unlit,
    Road,  // asphalt, markings, puddles and lamplight, all from the position in the world
    Water,
    Backdrop,   // far scenery: tinted by the light, hazed toward the horizon, never lost in fog
    Lettering,  // unlit, with a texture that holds distances to an outline
    Sky,        // see sky.h
    Glow,       // flat `glowColor`
    Blur,       // for `copyPicture`: pass 0 blurs across, pass 1 down
    Copy,       // for `copyPicture`: the picture times `intensity`
};

namespace property {
inline constexpr std::string_view color = "_Color";
inline constexpr std::string_view mainTexture = "_MainTex";
inline constexpr std::string_view emissionColor = "_EmissionColor";  // needs `emissionKeyword`
inline constexpr std::string_view emissionMap = "_EmissionMap";
inline constexpr std::string_view shininess = "_Shininess";  // 0 matt .. 1 mirror
inline constexpr std::string_view metallic = "_Metallic";
inline constexpr std::string_view specularColor = "_SpecColor";  // tints highlight and reflection
inline constexpr std::string_view rimColor = "_RimColor";
inline constexpr std::string_view rimPower = "_RimPower";  // higher is thinner
inline constexpr std::string_view cutoff = "_Cutoff";      // pixels of less alpha are left out
inline constexpr std::string_view shine = "_Progress";     // Unlit: a gleam crosses the texture from 0 to 1
// Unlit, in place of `mainTexture`: the view back down the road, looked up by the direction that the surface mirrors
inline constexpr std::string_view reflection = "_Cube";
inline constexpr std::string_view fog = "_Fog";  // share of the fog that the surface takes; 1
inline constexpr std::string_view asphaltColor = "_AsphaltColor";
inline constexpr std::string_view dustColor = "_DustColor";  // Road: sand or snow drifting in; alpha is how much
inline constexpr std::string_view wetness = "_Wetness";      // Road: 0 .. 1
inline constexpr std::string_view twoWay = "_TwoWay";        // Road: 1 paints a double line down the middle
inline constexpr std::string_view glowColor = "_GlowColor";
inline constexpr std::string_view blurSize = "_BlurSize";  // a vector: the step between taps, in uv
inline constexpr std::string_view intensity = "_Intensity";
}  // namespace property

inline constexpr std::string_view emissionKeyword = "_EMISSION";

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is drawn. Assigning one material to another copies the shader and every property.
class Material {
public:
    using Blend = gpu::Blend;

    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool alwaysOnTop = false;  // a blended surface that nothing hides
    int order = 0;             // blended surfaces are drawn by order, then from far to near
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    std::vector<std::string> keywords;

    /// The material that everything using this name shares, for the whole run. It may be asked for, and its properties
    /// set, before the model that brings it is loaded: the model then fills in the rest.
    static MaterialPtr named(std::string_view name);

    static MaterialPtr make(Shader shader, Color color = {}, Blend blend = Blend::Opaque, TexturePtr texture = nullptr);

    /// An unshared material that starts out the same, name included.
    MaterialPtr copy() const;

    const std::string& name() const { return name_.text; }

    Color color(std::string_view key = property::color, Color fallback = {}) const;
    Vec4 vector(std::string_view key, Vec4 fallback = Vec4(0)) const;
    float number(std::string_view key, float fallback = 0) const;
    TexturePtr texture(std::string_view key = property::mainTexture) const;
    bool has(std::string_view key) const;

    void setColor(std::string_view key, Color color);
    void setVector(std::string_view key, Vec4 vector);
    void setNumber(std::string_view key, float number);
    void setTexture(std::string_view key, TexturePtr texture);  // may be empty

    bool hasKeyword(std::string_view keyword) const;
    void setKeyword(std::string_view keyword, bool enabled);

    /// For the model loader: the first call takes over `authored`, except for what has been set here already.
    void define(const Material& authored);

private:
    /// Stays behind when a material is assigned to.
    struct Name {
        std::string text;

        Name() = default;
        Name(const Name&) = default;
        Name& operator=(const Name&) { return *this; }
    };

    Name name_;
    bool defined_ = false;
    std::map<std::string, Vec4, std::less<>> values_;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::vector<std::string> keywordsSwitchedOff_;
};

}  // namespace pellion
