#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

// A halo around chosen objects: a second camera draws them flat, that picture is blurred, and the viewing camera adds
// it to its own. It costs several full-screen passes.

namespace pellion {

class MeshRenderer;

/// On the glow camera, which has to draw before the viewing one.
class GlowPrePass final : public Behaviour {
public:
    // Those of the glow camera that was enabled last.
    static inline TexturePtr PrePass;
    static inline TexturePtr Blurred;  // half as wide and high

private:
    void onEnable() override;

    void blur();

    TexturePtr scratch_;
    MaterialPtr blurMaterial_;
};

/// On the viewing camera.
class GlowComposite final : public Behaviour {
public:
    float Intensity = 2;

private:
    void onEnable() override;
};

/// Eases the glow of the meshes on and under its object toward its colour, or away.
class GlowObject final : public Behaviour {
public:
    Color GlowColor;
    float LerpFactor = 10;  // per second

    void EnableGlow(bool enable);
    const std::vector<Ref<MeshRenderer>>& Renderers() const { return renderers_; }
    Color CurrentColor() const { return current_; }

private:
    void onStart() override;
    void onUpdate() override;

    std::vector<Ref<MeshRenderer>> renderers_;
    std::vector<MaterialPtr> materials_;
    Color current_ = colors::clear;
    Color target_ = colors::clear;
};

}  // namespace pellion
