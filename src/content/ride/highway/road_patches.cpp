#include "content/ride/highway/road_patches.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/road/road.h"

namespace pellion {
namespace {

/// Beyond these distances, in metres to a patch's middle, a part covers a few hazy pixels and is not worth drawing.
void limitSight(SceneObject& model)
{
    constexpr std::pair<const char*, float> sights[] = {
        {"scenery", 450}, {"nightPatch", 300}, {"lightPoles", 350}, {"dayPatch", 200}};
    for (const auto& [name, metres] : sights) {
        const auto part = model.findDescendant(name);
        if (const auto renderer = part ? part->get<MeshRenderer>() : nullptr)
            renderer->drawDistance = metres;
    }
}

void buildPatch(SceneObject& root, const std::string& resource)
{
    SceneObject& model = addModel(root, resource);
    limitSight(model);
    auto& road = root.add<Road>();
    road.roadMesh = model.descendant("roadMesh").get<MeshRenderer>();
    road.roadMeshes = {road.roadMesh};
    road.lightPoles = {model.descendant("lightPoles")};
    road.lightPoles.front()->hide();

    // The day variant is the baked shadows of the noon sun, which suit no other mood. They only give way to a night
    // variant, so a patch without lit signs gets an empty one.
    road.useNightPatchForEveningMode = true;
    road.useNightPatchForRainyMode = true;
    road.dayPatch = model.descendant("dayPatch");
    road.nightPatch = model.findDescendant("nightPatch");
    if (!road.nightPatch)
        road.nightPatch = model.addChild("nightPatch");
    road.nightPatch->hide();
}

}  // namespace

std::string roadModel(CurrentStageype environment, std::string_view part)
{
    std::string name = nameOf(environment);
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(letter));
    return "road/" + name + "_" + std::string(part);
}

Template roadPatch(CurrentStageype environment, int index)
{
    const std::string resource = roadModel(environment, std::to_string(index));
    return {resource, [resource](SceneObject& root) { buildPatch(root, resource); }};
}

MV_RoadPooling& addRoadPool(SceneObject& parent)
{
    SceneObject& object = parent.addChild("roadPool");
    auto& pool = object.add<MV_RoadPooling>();
    pool.roadAmountInPool = 2;

    for (const CurrentStageype environment : highwayEnvironments) {
        RoadPatchDetails set{.stageype = environment, .totalPatchesToSpawn = patchesPerEnvironment};
        for (int index = 0; index < patchesPerEnvironment; ++index)
            set.roadObjectsList.push_back(instantiate(roadPatch(environment, index), object));
        pool.roadPatchDetailsList.push_back(set);
    }
    return pool;
}

}  // namespace pellion
