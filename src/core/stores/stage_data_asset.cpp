/*
 * Finds particle and pickup templates by type, and lists the table fields for a stage's looks. The
 * template lists, such as pickupList, are not among those fields, so they must be filled
 * separately before a search can find anything.
 */
#include "core/stores/stage_data_asset.h"

#include "core/stores/resource_fields.h"

#include <algorithm>

namespace pellion {

Template TriggerParticlesClass::GetTriggerParticleByType(TriggerParticleType type) const
{
    const auto found = std::ranges::find(triggerParticlesList, type, &TriggerParticle::triggerParticleType);
    return found == triggerParticlesList.end() ? Template{} : found->particle;
}

Template StageDataAsset::GetTriggerParticle(int particleTypeToReturn) const
{
    // The cast checks nothing: a number whose type has no entry ends as the empty template.
    return triggerParticles.GetTriggerParticleByType(static_cast<TriggerParticleType>(particleTypeToReturn));
}

const Pickup* StageDataAsset::GetPickup(PickupToCollect pickupToCollect) const
{
    const auto matches = GetAllPickupsByType(pickupToCollect);
    // Of three matches this takes the third, while GetTriggerParticleByType takes the first of its
    // own.
    return matches.empty() ? nullptr : matches.back();
}

std::vector<const Pickup*> StageDataAsset::GetAllPickupsByType(PickupToCollect pickupToCollect) const
{
    std::vector<const Pickup*> matches;
    for (const Pickup& entry : pickupList) {
        if (entry.pickupType == pickupToCollect) {
            // These point into pickupList, so they hold only while that list stays unchanged.
            matches.push_back(&entry);
        }
    }
    return matches;
}

void StageDataAsset::fields(Fields& field)
{
    field.record("lightSettings", [this](Fields& environments) {
        using enum CurrentStageype;
        // In a list that starts empty, this order sets the positions: BEACH 0, CITY 1, DESERT 2,
        // SNOW 3.
        for (const CurrentStageype stage : {BEACH, CITY, DESERT, SNOW}) {
            environments(nameOf(stage), lightSettings.emplace_back());
        }
    });
    field("carShaderSettings", carShaderSettings);
    field("bikeMirrorSettings", bikeMirrorSettings);
    field("dayShadowColor", dayShadowColor);
    field("eveningShadowColor", eveningShadowColor);
    resourceField(field, "neonMaterials", neonMaterials);
    resourceField(field, "carMaterials", carMaterials);
    resourceField(field, "glowMaterial", glowMaterial);
    resourceField(field, "rainyMaterial", rainyMaterial);
    resourceField(field, "carShadowMaterial", carShadowMaterial);
    resourceField(field, "bikeMirrorMat", bikeMirrorMat);
}

}  // namespace pellion
