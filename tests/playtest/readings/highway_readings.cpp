// The state of the road and its traffic.
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "playtest/reading.h"
#include "riding/pickups/pickup_spawner.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/run/pellion_game_manager.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"

#include <malloc.h>

namespace pellion {
namespace {

// Measures the ride along z from the main camera: cars within two windows, road without a break,
// and the distance to spawned things, with counts of scene objects and used heap beside them.
// Without a game manager or a camera the reading is empty. The value here stands for a distance to
// something that is not ahead.
constexpr float nowhere = 9999;  // metres

/// Metres of road in front of the camera before the first gap or overlap, however small.
float unbrokenRoadAhead(const MV_RoadPooling& pool, float eye)
{
    std::vector<float> starts;
    for (const auto& patch : pool.roads)
        starts.push_back(patch->position().z);
    std::ranges::sort(starts);

    // A road that starts beyond the eye counts as none. Patches of 100 metres at 0, 100 and 200
    // with the eye at 30 move the end to 300, which gives 270.
    float end = std::min(starts.front(), eye);
    for (const float start : starts) {
        // Compared exactly on purpose: with the last patch at 200.01 the end would stay at 200.
        if (start == end)
            end += pool.roadLength.front();
    }
    return end - eye;
}

void readHighway(Fields& field)
{
    const auto manager = PellionGameManager::instance;
    if (!manager || !Camera::main())
        return;
    const float eye = Camera::main()->object().position().z;
    const auto carsBetween = [&](float nearest, float farthest) {
        return static_cast<int>(std::ranges::count_if(manager->gameplayUI.trafficPooling->_trafficCars, [&](auto& car) {
            const float ahead = car->object().position().z - eye;
            // Pooled cars that are switched off do not count, nor do those exactly on a window's
            // edge.
            return car->object().isActive() && ahead > nearest && ahead < farthest;
        }));
    };
    int objects = 0;
    // The count rises before the test, so the visitor answers true for each object.
    scenes().visit(Search::IncludeHidden, [&](SceneObject&) { return ++objects > 0; });

    const auto show = [&field](Fields::Name name, auto value) { field(name, value); };
    show("cars", carsBetween(-30, 330));
    show("carsInView", carsBetween(7, 28));
    show("roadAhead", unbrokenRoadAhead(*manager->roadPooling, eye));
    show("objects", objects);
    show("heapKb", static_cast<int>(mallinfo2().uordblks / 1024));

    const SpawnerSettings& spawned = findComponent<PickupSpawner>()->spawnerSettings;
    field.record("metresTo", [&](Fields& inner) {
        const auto showDistance = [&](Fields::Name name, const SpawnedObjects& list) {
            // Measures the front of the list alone. An empty list, or a front object behind the
            // camera, gives 9999.
            float ahead = list.empty() ? nowhere : list.front()->position().z - eye;
            ahead = ahead < 0 ? nowhere : ahead;
            inner(name, ahead);
        };
        showDistance("badge", spawned.spawnedPickups);
        showDistance("blocker", spawned.spawnedBlockers);
        showDistance("missionCar", spawned.carsList);
        showDistance("powerUp", spawned.spawnPowerUpsList);
    });
}

const Reading highway("highway", readHighway);

}  // namespace
}  // namespace pellion
