/*
 * Builds a road from one environment's patches and keeps it running ahead of the camera.
 * `CreateRoadObjects` picks the set, destroys the others and calls `CreateRoads`, which lays the
 * slots end to end along z, `roadAmountInPool` times over. Once `animateNow` is set and a camera
 * is found, `onUpdate` moves passed copies forward by the whole length. `roads` and `roadLength`
 * belong together by index: copy i has the length of slot i modulo the number of slots.
 */
#include "riding/road/mv_road_pooling.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "riding/road/road.h"

namespace pellion {

void MV_RoadPooling::CreateRoadObjects()
{
    for (const RoadPatchDetails& set : roadPatchDetailsList) {
        if (set.stageype == stageType) {
            currentPatch = set;
            continue;
        }
        for (const auto& patch : set.roadObjectsList)
            patch->destroy();
    }
    if (currentPatch.roadObjectsList.empty())
        throw Fault("there is no road for " + nameOf(stageType));

    beachObjects.clear();
    for (const auto& patch : currentPatch.roadObjectsList)
        beachObjects.push_back({patch});
    // Without a random order the slot is also the index into `beachObjects`, so the set needs at
    // least this many patches, or `at` throws.
    totalBeachPatchToSpawn = currentPatch.totalPatchesToSpawn;
    if (currentPatch.useRandomPatches)
        finishedNumbers = gameRandom().permutation(totalBeachPatchToSpawn);
    CreateRoads();
}

void MV_RoadPooling::CreateRoads()
{
    SceneObject& allRoads = createObject("All Roads");
    roadLength.assign(totalBeachPatchToSpawn, 0);
    const float start = beachObjects.front().roadObject->position().z;

    for (int cycle = 0; cycle < roadAmountInPool; ++cycle) {
        for (int slot = 0; slot < totalBeachPatchToSpawn; ++slot) {
            // Slot 0 takes patch 0 even in a random set. Every cycle repeats the same order, which
            // is why one length per slot is enough.
            const int index = slot > 0 && currentPatch.useRandomPatches ? finishedNumbers.at(slot) : slot;
            const SceneObject& patch = *beachObjects.at(index).roadObject;
            // The total so far is where the last copy ended: after lengths of 60 and 40, the third
            // copy lies at `start` + 100.
            const Vec3 position(roads.empty() ? patch.position().x : 0, patch.position().y, start + totalRoadLength);
            roads.push_back(instantiate(patch.origin(), position, patch.rotation(), allRoads));
            roadLength[slot] = GetRoadLength(index);
            totalRoadLength += roadLength[slot];
        }
    }

    // Only now, because the loop above still copies and measures these patches.
    for (const RoadObjects& entry : beachObjects) {
        if (entry.roadObject->isActive())
            entry.roadObject->destroy();
    }
    animateNow = true;
}

float MV_RoadPooling::GetRoadLength(int roadIndex) const
{
    // In the patch's own space, so that neither its place nor its turn counts.
    const SceneObject& patch = *beachObjects.at(roadIndex).roadObject;
    const MeshRenderer& surface = *patch.get<Road>()->roadMesh;
    return surface.mesh->bounds().size().z * surface.object().worldScale().z;
}

void MV_RoadPooling::onUpdate()
{
    // The road is built while the scene is still waking up, possibly before its camera.
    if (const auto camera = reference ? nullptr : Camera::main())
        reference = camera->object();
    if (!animateNow || !reference)
        return;

    const float here = reference->position().z;
    for (std::size_t i = 0; i < roads.size(); ++i) {
        const Vec3 position = roads[i]->position();
        // With a total of 400, a copy of length 60 at z = 0 moves to 400 once the camera is past
        // 60, right behind the last copy.
        if (here > position.z + roadLength[i % roadLength.size()])
            roads[i]->setPosition({0, position.y, position.z + totalRoadLength});
    }
}

}  // namespace pellion
