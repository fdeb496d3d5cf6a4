// Overtakes and near misses, found by rays in every physics step.
#include "core/global_strings_container.h"
#include "engine/physics/physics.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/traffic/make_traffic_car_prominent_script.h"

namespace pellion {
namespace {

// Metres.
constexpr float overtakeReach = GlobalStringsContainer::OVERTAKEDISTANCE;
constexpr float nearMissReach = 1.5f;
constexpr float highBeamReach = 40;

}  // namespace

void MV_PlayerHandler::onFixedUpdate()
{
    if (!gameStarted() || playerCrashed)
        return;
    // Each side can end the step: an oncoming car, unless the player is riding the wrong way, also
    // skips the near misses and the high beam.
    if (!checkOvertake(-worldRight) || !checkOvertake(worldRight))
        return;
    checkNearMiss(NearMissSide::Left);
    checkNearMiss(NearMissSide::Right);

    if (!carController->highBeamOn)
        return;
    // This ray follows the bike's heading, while the side rays keep to the world's x axis.
    if (const auto ahead = carAlong(object().forward(), highBeamReach))
        ahead->sendMessage("ChangeLines");
}

Ref<SceneObject> MV_PlayerHandler::carAlong(Vec3 direction, float length) const
{
    const Vec3 origin = carController->centerOfMass->position() + worldUp * rayCastYOffset;
    const auto hit = physics::castRay(origin, direction, length, MV_MorvelProperties::Instance().trafficCarsLayer);
    // Only this one hit is looked at, so a trigger in the way means that no car is reported.
    if (!hit || hit->collider->isTrigger)
        return {};
    return hit->collider->owner();
}

bool MV_PlayerHandler::facesOtherWay(const SceneObject& car) const
{
    // Angles from 0 to 360 need no wrapping here: headings of 350 and 170 differ by 180, just as
    // 10 and 190 do.
    const float turn = std::abs(object().euler().y - car.euler().y);
    return turn > 175 && turn < 185;
}

bool MV_PlayerHandler::IsCarComing(const SceneObject& car) const
{
    return isTwoWayMode && facesOtherWay(car);
}

bool MV_PlayerHandler::checkOvertake(Vec3 direction)
{
    const auto car = carAlong(direction, overtakeReach);
    // The ray meets the car's surface, but its position must be within reach as well, so touching
    // the end of a long car is not enough.
    if (!car || glm::length(car->position() - object().position()) >= overtakeReach)
        return true;
    // Never an overtake; but among the oncoming traffic it may still be a near miss.
    if (IsCarComing(*car))
        return isWrongWay;

    const auto marker = car->get<MakeTrafficCarProminentScript>();
    // A car stays in the ray for many steps, and `overTaken` lets it count only once.
    if (!marker || marker->overTaken)
        return true;
    if (marker->isArrowActive)
        OnSpecificOverTake.raise(marker->vehicleType);
    else
        OnGenericOverTake.raise();
    marker->overTaken = true;
    return true;
}

void MV_PlayerHandler::checkNearMiss(NearMissSide side)
{
    const bool isLeft = side == NearMissSide::Left;
    std::optional<std::string>& alongside = isLeft ? currentTrafficCarNameLeft : currentTrafficCarNameRight;

    // A near miss scores when the car leaves the ray, not when it enters. Until then only its name
    // is kept, and a car that follows without a gap replaces it, so the two score once.
    if (const auto car = carAlong(isLeft ? -worldRight : worldRight, nearMissReach)) {
        alongside = car->name;
        if (isWrongWay)
            isOppositeDirection = facesOtherWay(*car);
        return;
    }

    if (alongside && speed > static_cast<float>(MV_MorvelProperties::Instance()._minimumSpeedForGainScore))
        scoreNearMiss(side);
    // Cleared at any speed, so a pass that was too slow is forgotten and not scored later.
    alongside.reset();
    if (!isLeft || !isOppositeDirection)
        OnCombo.raise(combo);
    if (!currentTrafficCarNameLeft && !currentTrafficCarNameRight)
        isOppositeDirection = false;
}

float MV_PlayerHandler::nearMissPoints() const
{
    // A combo of 1 gives 0.67, raised to 1, so 100 points; 6 gives 400; 30 and above stay at 2000.
    return clamp(static_cast<float>(combo) / 1.5f, 1, 20) * 100;
}

void MV_PlayerHandler::scoreNearMiss(NearMissSide side)
{
    // Counted first, so that the points below include this near miss.
    ++combo;
    comboTime = 0;
    const float points = nearMissPoints();
    score += points;
    // An oncoming near miss adds the same points, but its event does not carry them.
    if (isOppositeDirection)
        OnComingNearMiss.raise(true);
    else
        OnNearMiss.raise(*this, static_cast<int>(points), side);
    isOppositeDirection = false;
}

}  // namespace pellion
