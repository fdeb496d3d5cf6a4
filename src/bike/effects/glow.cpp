/*
 * Two links hold the halo together. Glowing objects write their colour into a material property,
 * which the glow camera's replacement drawing is set up around. The blurred picture then reaches
 * the viewing camera through a static texture, so neither camera script needs a reference to the
 * other.
 */
#include "bike/effects/glow.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace pellion {

void GlowPrePass::onEnable()
{
    constexpr float blurReach = 1.5f;  // texels between taps

    const Pixels screen = screenSize();
    const Pixels half{screen.x / 2, screen.y / 2};
    PrePass = Texture::target(screen);
    Blurred = Texture::target(half, false);
    scratch_ = Texture::target(half, false);
    blurMaterial_ = Material::make(Shader::Blur);
    // The step is a fraction of the picture: at a half width of 960 it is 1.5 / 960, about 0.0016.
    blurMaterial_->setVector(property::blurSize, Vec4(blurReach / Vec2(half), 0, 0));

    Camera& camera = *object().get<Camera>();
    camera.target = PrePass;
    camera.replacedProperty = property::glowColor;
    camera.replacementShader = Shader::Glow;
    whileEnabled(camera.afterDrawing, [this] { blur(); });
}

void GlowPrePass::blur()
{
    constexpr int rounds = 4;

    copyPicture(*PrePass, Blurred.get(), *Material::make(Shader::Copy));
    for (int round = 0; round < rounds; ++round) {
        // Pass 0 goes to the scratch picture and pass 1 comes back, so no picture is read while it
        // is written, and each round ends in the one that is shared.
        copyPicture(*Blurred, scratch_.get(), *blurMaterial_, 0);
        copyPicture(*scratch_, Blurred.get(), *blurMaterial_, 1);
    }
}

void GlowComposite::onEnable()
{
    const MaterialPtr material = Material::make(Shader::Copy, {}, Material::Blend::Additive);
    const Ref<Camera> camera = object().get<Camera>();
    whileEnabled(camera->afterDrawing, [this, material, camera] {
        material->setNumber(property::intensity, Intensity);
        // No glow camera may have been enabled yet.
        if (GlowPrePass::Blurred)
            copyPicture(*GlowPrePass::Blurred, camera->target.get(), *material);
    });
}

void GlowObject::EnableGlow(bool enable)
{
    // Black adds nothing to the viewing camera's picture, so fading to it removes the halo.
    target_ = enable ? GlowColor : colors::black;
    setEnabled(true);
}

void GlowObject::onStart()
{
    renderers_ = object().getAllInChildren<MeshRenderer>();
    for (const auto& renderer : renderers_) {
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            // Copies, or everything else with these materials would glow as well.
            renderer->ownMaterial(slot);
            materials_.push_back(renderer->materials[slot]);
        }
    }
}

void GlowObject::onUpdate()
{
    // A frame of 0.02 s at a factor of 10 gives 0.2: a fifth of the remaining gap.
    const float rate = Time::delta() * LerpFactor;
    current_ = lerp(current_, target_, rate);
    if (rate > 0)
        current_.a = pingPong(current_.a, rate);
    for (const MaterialPtr& material : materials_)
        material->setColor(property::glowColor, current_);
    if (current_ == target_)
        setEnabled(false);
}

}  // namespace pellion
