/*
 * Fits a patch of road to the ride's mood. `onStart` swaps the day objects for night or evening
 * ones where the mood and the patch's flags ask for it, then shows the light poles.
 * `ChangeRoadToWet` works apart from that and replaces the road's material.
 */
#include "riding/road/road.h"

#include "core/global_game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "riding/looks/mood.h"

namespace pellion {

void Road::onStart()
{
    switch (currentMood()) {
    // Returning, where the other moods break, leaves the light poles as they are.
    case ModeType::SUNNY: return;
    case ModeType::EVENING:
        if (useNightPatchForEveningMode)
            EnableNightObjects(true);
        else if (useSeperateEveningPatch)
            EnableEveningObjects();
        break;
    case ModeType::NIGHT: EnableNightObjects(true); break;
    case ModeType::FOG:
    case ModeType::RAIN:
        if (useNightPatchForRainyMode)
            EnableNightObjects(true);
        break;
    }

    for (const auto& pole : lightPoles) {
        if (pole)
            pole->show();
    }
}

void Road::EnableNightObjects(bool enable)
{
    // With either patch missing nothing is switched, or the road could lose one without a
    // replacement.
    if (!dayPatch || !nightPatch)
        return;
    dayPatch->setActive(!enable);
    nightPatch->setActive(enable);
}

void Road::EnableEveningObjects()
{
    if (!dayPatch || !eveningPatch)
        return;
    dayPatch->hide();
    eveningPatch->show();
}

void Road::ChangeRoadToWet()
{
    if (roadMeshes.empty())
        return;
    // Must be read before the loop replaces it; only the first mesh's material is kept.
    roadOriginalMaterial = roadMeshes.front()->materials.at(0);
    for (const auto& mesh : roadMeshes)
        mesh->materials.at(0) = game().stageData.rainyMaterial;
}

}  // namespace pellion
