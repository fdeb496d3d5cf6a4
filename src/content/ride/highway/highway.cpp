#include "content/ride/highway/highway.h"

#include "content/ride/highway/highway_layers.h"
#include "content/ride/highway/road_patches.h"
#include "content/ride/highway/speed_streaks.h"
#include "content/ride/highway/stage_templates.h"
#include "content/ride/highway/traffic.h"
#include "content/ride/highway/weather.h"
#include "core/global_game_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "kits/pool/object_pool.h"
#include "riding/looks/lightning_particles.h"
#include "riding/looks/mood_grading.h"
#include "riding/looks/mood_materials.h"
#include "riding/looks/stage_dressing.h"
#include "riding/looks/travelling_props.h"
#include "riding/pickups/pickup_spawner.h"
#include "riding/player/mv_barrier_collision_protector.h"
#include "riding/ride_layers.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {
namespace {

void letMeetOnly(const char* layer, LayerMask others)
{
    for (int other = 0; other < layerCount; ++other)
        physics::setLayersMeet(layerNamed(layer), other, others & maskOf(other));
}

void separateTriggers()
{
    const LayerMask player = maskOf(ride_layers::vehicle) | maskOf(ride_layers::ghost);
    const LayerMask traffic = maskOf(ride_layers::traffic);
    letMeetOnly(MV_TrafficCar::lookAheadLayer, player | traffic);
    letMeetOnly(highway_layers::playerTrigger, player);
    letMeetOnly(highway_layers::trafficTrigger, traffic);
}

/// The barriers that one sees are part of the patches. These two short triggers travel with the rider.
void addBarriers(SceneObject& parent)
{
    using Side = MV_BarrierCollisionProtector::CollisionSide;
    constexpr float innerFace = 7;  // metres from the middle: the edge line
    constexpr Vec3 size{4, 6, 40};

    for (const Side side : {Side::Left, Side::Right}) {
        const float x = (innerFace + size.x / 2) * (side == Side::Left ? -1.0f : 1.0f);
        SceneObject& barrier = parent.addChild("barrier", {x, 1, 0});
        barrier.setLayer(layerNamed(highway_layers::playerTrigger));
        barrier.add<BoxCollider>(size).isTrigger = true;
        barrier.add<MV_BarrierCollisionProtector>().collisionSide = side;
        barrier.add<TravelWithCamera>();
    }
}

void addMoods(SceneObject& parent, const std::vector<SceneLightSettings>& byMood)
{
    auto& chooser = parent.add<EnableEffectBasedOnSelectedMode>();
    for (std::size_t index = 0; index < byMood.size(); ++index) {
        const auto mood = static_cast<ModeType>(index);
        SceneObject& object = parent.addChild(nameOf(mood));
        object.add<ColorGrading>(byMood[index].dressing.grade);
        addDrift(object, byMood[index].dressing.drift);
        auto& effect = object.add<EffectObject>();
        effect.modeType = mood;
        chooser.effectObjects.push_back(effect);
        object.hide();
    }
}

Template surroundings(CurrentStageype environment, const StageDataAsset& stage)
{
    const auto build = [environment, &stage](SceneObject& root) {
        addModel(root, roadModel(environment, "backdrop")).add<TravelWithCamera>().followsSideways = true;
        // For the cameras that look back from the start line.
        instantiate(roadPatch(environment, patchesPerEnvironment - 1), root).setLocalPosition({0, 0, -patchLength});
        addMoods(root, stage.lightSettings.at(static_cast<std::size_t>(environment)).sceneLightSettings);
    };
    return {"surroundings", build};
}

Light& addSun(SceneObject& parent)
{
    SceneObject& sun = parent.addChild("sun");
    sun.setLocalEuler({42, 55, 0});  // as the patches' shadows were baked
    return sun.add<Light>();
}

void addPickupSpawner(SceneObject& parent)
{
    auto& spawner = parent.addChild("pickupSpawner").add<PickupSpawner>();
    // Each checkpoint gives 30 seconds, and the next one is placed once the rider is this far past it, at a check
    // every 10 seconds. At their usual spacing even a crawling rider would never run out of time. At this one a bike
    // at 82 m/s or more meets a checkpoint every 30 seconds and keeps the clock up; the starting bike, at 61 m/s
    // flat out, meets one every 40 seconds and runs out in under three minutes.
    if (globalProgress().selectedGameMode == SelectedMainModeType::TIMETRIAL)
        spawner.spawnerSettings.checkPointSpawnOffset = 1200;
}

SceneObject& addHiddenCopy(SceneObject& parent, const Template& recipe)
{
    return instantiate(recipe, parent, [](SceneObject& root) { root.hide(); });
}

}  // namespace

void addHighway(SceneObject& scene, PellionGameManager& manager)
{
    StageDataAsset& data = game().stageData;
    addStageTemplates(data);
    SceneObject& highway = scene.addChild("highway");
    separateTriggers();

    manager.roadPooling = addRoadPool(highway);
    addBarriers(highway);
    auto& spawnPool = highway.addChild("spawnPool").add<ObjectPool>();
    manager.gameplayUI.spawnPool = spawnPool;
    manager.gameplayUI.trafficPooling = addTraffic(highway, spawnPool);
    manager.gameplayUI.speedLinesObject = addSpeedLines(highway);
    addPickupSpawner(highway);

    StageDataClass& stage = manager.stageDataClass;
    stage.stageData = &data;
    stage.directionalLight = addSun(highway);
    stage.rainParticles = addRain(highway);
    stage.lightingEffects = addLightning(highway);
    stage.finishPointTransform = addHiddenCopy(highway, data.finishPoint);
    stage.checkPointToInstantiate = addHiddenCopy(highway, data.checkPoint);

    highway.add<UpdateBikeMirrorsBasedOnMode>();
    auto& dressing = highway.add<StageDressing>();
    for (const CurrentStageype environment : highwayEnvironments)
        dressing.surroundings.push_back(surroundings(environment, data));
}

}  // namespace pellion
