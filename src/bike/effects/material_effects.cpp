/*
 * Small effects that write into materials or swap them. Such a change outlasts the script that
 * made it, so the dimming, the glow swap and the scrolling put the plain look back when they are
 * disabled or destroyed.
 */
#include "bike/effects/material_effects.h"

#include "core/global_game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_morvel_properties.h"

namespace pellion {

void ChangeMaterialEmissionPingPong::onUpdate()
{
    constexpr float dimmedLight = 0.3f;
    constexpr float gamma = 2.2f;
    // With the default range of 0.8, 0.3 stays 0.3, and the gamma step makes it about 0.58 of the
    // base colour.
    mat->setColor(property::emissionColor, baseColor * std::pow(pingPong(dimmedLight, pingPongTime), 1 / gamma));
}

void ChangeMaterialEmissionPingPong::onDisable()
{
    mat->setColor(property::emissionColor, baseColor);
}

void EnableEmissionIfHighSpeed::onStart()
{
    player_ = object().getInParents<MV_PlayerHandler>();
    dimming_ = object().get<ChangeMaterialEmissionPingPong>();
}

void EnableEmissionIfHighSpeed::onUpdate()
{
    const auto highSpeed = static_cast<float>(MV_MorvelProperties::Instance()._minimumSpeedForHighSpeed);
    if (player_)
        dimming_->setEnabled(player_->speed >= highSpeed);
}

void UpdateShaderRimPower::onUpdate()
{
    // At a speed of 1 the power takes 6 seconds from 0 to 6 and 6 back.
    glowShaderMaterial->setNumber(property::rimPower, pingPong(static_cast<float>(Time::now()) * glowSpeed, 6));
}

void ChangeMaterialToGlow::onCreate()
{
    // Throws if the mesh has fewer slots, which the unchecked fill in onEnable relies on.
    for (std::size_t slot = 0; slot < materialIndex.size(); ++slot)
        defaultMaterials.push_back(meshRenderer->materials.at(slot));
    glow_ = game().stageData.glowMaterial;
}

void ChangeMaterialToGlow::onEnable()
{
    std::fill_n(meshRenderer->materials.begin(), defaultMaterials.size(), glow_);
}

void ChangeMaterialToGlow::onDisable()
{
    if (meshRenderer)
        std::ranges::copy(defaultMaterials, meshRenderer->materials.begin());
}

void MaterialOffSetMover::onStart()
{
    startingOffset_ = material->textureOffset;
}

void MaterialOffSetMover::onFixedUpdate()
{
    material->textureOffset += Vec2(speedx, speedy);
}

void MaterialOffSetMover::onDestroy()
{
    // Empty if onStart never ran.
    if (startingOffset_)
        material->textureOffset = *startingOffset_;
}

}  // namespace pellion
