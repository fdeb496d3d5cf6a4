#pragma once

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

#include <optional>

namespace pellion {

class MeshRenderer;
class MV_PlayerHandler;

/// Holds a material's emission dimmed while it is enabled.
class ChangeMaterialEmissionPingPong final : public Behaviour {
public:
    MaterialPtr mat;
    Color baseColor;  // the full emission
    float pingPongTime = 0.8f;

private:
    void onUpdate() override;
    void onDisable() override;
};

/// On the player's bike: enables the dimming on its own object at high speed.
class EnableEmissionIfHighSpeed final : public Behaviour {
private:
    void onStart() override;
    void onUpdate() override;

    Ref<MV_PlayerHandler> player_;
    Ref<ChangeMaterialEmissionPingPong> dimming_;
};

/// Swells and thins a material's rim light.
class UpdateShaderRimPower final : public Behaviour {
public:
    MaterialPtr glowShaderMaterial;
    float glowSpeed = 1;

private:
    void onUpdate() override;
};

/// While enabled, shows the stage's glow material in a renderer's first slots.
class ChangeMaterialToGlow final : public Behaviour {
public:
    Ref<MeshRenderer> meshRenderer;
    std::vector<int> materialIndex;  // only its length counts: that many slots change

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    std::vector<MaterialPtr> defaultMaterials;
    MaterialPtr glow_;
};

/// Scrolls a material's texture, and puts it back at the end.
class MaterialOffSetMover final : public Behaviour {
public:
    MaterialPtr material;
    float speedx = 0.01f;  // per physics step
    float speedy = 0.01f;

private:
    void onStart() override;
    void onFixedUpdate() override;
    void onDestroy() override;

    std::optional<Vec2> startingOffset_;
};

/// Names shaders that the game must ship.
class CachedShadersScript final : public Component {
public:
    std::vector<Shader> shadersToInclude;
};

}  // namespace pellion
