/*
 * Writes this behaviour's own figures over every entry of the traffic and pool settings, and
 * scales each listed car's shadow. The references it works on must be set before a call.
 */
#include "devtools/ride/gameplay_editor_script.h"

#include "engine/base/log.h"
#include "kits/pool/object_pool.h"
#include "riding/looks/car_shadow_object.h"
#include "riding/traffic/mv_traffic_car.h"
#include "riding/traffic/mv_traffic_pooling.h"

namespace pellion {

void GameplayEditorScript::UpdateTrafficCarFrequency()
{
    for (TrafficCars& entry : trafficPooling->trafficCars)
        entry.frequence = newFrequence;
}

void GameplayEditorScript::ChangePreloadAmountInPool()
{
    for (ObjectPool::TemplateOptions& options : pool->options) {
        options.preloadAmount = newPreloadAmount;
        options.limitAmount = newLimitAmount;
    }
}

void GameplayEditorScript::UpdateTrafficCarsOffset()
{
    for (const auto& car : trafficCars) {
        const BoxCollider& body = *car->bodyCollider;
        // Hidden objects are searched too, so a shadow that is switched off is still found.
        SceneObject& shadow = car->object().getInChildren<CarShadowObject>(Search::IncludeHidden)->object();
        logInfo("x : {}z : {} {} {}", 2 * body.size.x, 2 * body.size.z, shadow.parent()->name, shadow.name);

        const Vec3 size = body.bounds().size();
        // The shadow's second axis takes the body's length, its z. Bounds 2 wide and 4 long give a
        // scale of (5, 9, 2).
        shadow.setLocalScale(Vec3(1) + Vec3(2 * size.x, 2 * size.z, 1));
    }
}

}  // namespace pellion
