/*
 * Stretches and shifts a car's shadow patch to suit the light, then shows it except at night. The
 * changes add to the present scale and position, so InitializeShadow must run once per object; a
 * second call would stretch the patch again.
 */
#include "riding/looks/car_shadow_object.h"

#include "core/global_game_manager.h"
#include "riding/looks/mood.h"

namespace pellion {

void CarShadowObject::InitializeShadow()
{
    if (globalProgress().shadowsToUse == ShadowsToUse::PLANAR)
        modeType = currentMood();

    if (modeType == ModeType::EVENING) {
        IncreaseShadowScaleBy(12);
        ChangePosition(ShadowAxis::FRONT, 3.4f);
        ChangePosition(ShadowAxis::RIGHT, 0.21f);
    } else if (modeType == ModeType::SUNNY) {
        IncreaseShadowScaleBy(1);
        ChangePosition(ShadowAxis::FRONT, 0.35f);
        ChangePosition(ShadowAxis::RIGHT, 0.23f);
    }
    if (modeType != ModeType::NIGHT)
        object().show();
}

void CarShadowObject::IncreaseShadowScaleBy(float amount)
{
    object().setLocalScale(object().localScale() + Vec3(0, amount, 0));
}

void CarShadowObject::ChangePosition(ShadowAxis axis, float offset)
{
    // The shadow falls away from the light: light from the front with an offset of 3.4 moves the
    // patch 3.4 back along z.
    Vec3 position = object().localPosition();
    if (axis == ShadowAxis::FRONT)
        position.z -= offset;
    else
        position.x += axis == ShadowAxis::LEFT ? offset : -offset;
    object().setLocalPosition(position);
}

}  // namespace pellion
