#pragma once

#include "core/stores/mood_settings.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace pellion {

struct Pickup {
    PickupToCollect pickupType = PickupToCollect::NONE;
    Template pickup;
};

struct TriggerParticle {
    TriggerParticleType triggerParticleType = TriggerParticleType::NONE;
    Template particle;
};

struct TriggerParticlesClass {
    std::vector<TriggerParticle> triggerParticlesList;

    /// Of the first entry with that type; an empty template when there is none.
    Template GetTriggerParticleByType(TriggerParticleType type) const;
};

/// What a highway ride needs to dress its stage. Filled once at the start, and never saved.
struct StageDataAsset {
    // Templates
    TriggerParticlesClass triggerParticles;
    std::vector<Template> powerupsList;
    std::vector<Pickup> pickupList;
    std::vector<Template> blockersList;
    Template checkPoint;
    Template finishPoint;
    Template arrowTemplate;  // these three go on a mission's marked car
    Template carGlowParticles;
    Template trafficDespawner;
    Template scifiTrafficWheelParticles;

    // Looks
    std::vector<LightSettingPerEnvironment> lightSettings;  // by environment
    EnvironmentShaderSettings environmentShaderSettings;
    std::vector<CarShaderSettings> carShaderSettings;    // by mood
    std::vector<BikeMirrorSettings> bikeMirrorSettings;  // by mood
    Color dayShadowColor;
    Color eveningShadowColor;
    Color sunnyLightColor;
    Color eveningLightColor;
    Color nightLightColor;
    ui::Sprite toggleOnSprite;

    // Shared materials
    std::vector<std::shared_ptr<Material>> neonMaterials;  // of the garage's stage
    std::vector<std::shared_ptr<Material>> carMaterials;
    std::shared_ptr<Material> glowMaterial;
    std::shared_ptr<Material> rainyMaterial;  // the wet road
    std::shared_ptr<Material> buildingMaterial;
    std::shared_ptr<Material> treeMaterial;
    std::shared_ptr<Material> carShadowMaterial;
    std::shared_ptr<Material> bikeMirrorMat;

    /// Takes a `TriggerParticleType` as its number.
    Template GetTriggerParticle(int particleTypeToReturn) const;

    /// The last entry of that type, or null.
    const Pickup* GetPickup(PickupToCollect pickupToCollect) const;
    std::vector<const Pickup*> GetAllPickupsByType(PickupToCollect pickupToCollect) const;
    const std::vector<Template>& GetBlockers() const { return blockersList; }

    /// The fields of the shipped table.
    void fields(Fields& field);
};

}  // namespace pellion
