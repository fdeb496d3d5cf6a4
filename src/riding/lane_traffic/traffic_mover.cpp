/*
 * Drives one pooled car through its life on the road. Activate resets and places it, and
 * Deactivate parks it for reuse. Physics steps choose speed, lane changes, sounds and lights, or
 * retire a car too far from the bike; frame updates then apply the chosen speed to the position.
 * Distances named ahead are measured along z from the bike, and are negative once the car is
 * behind it.
 */
#include "riding/lane_traffic/traffic_mover.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/lane_traffic/traffic_manager.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

TrafficManager& generator()
{
    return *SceneSingleton<TrafficManager>::Instance();
}

bool isShown(const Ref<SceneObject>& object)
{
    return object && object->isActiveInHierarchy();
}

}  // namespace

void TrafficMover::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerSpawned, [this](MV_PlayerHandler& handler) { SetMotor(handler); });
}

void TrafficMover::SetMotor(MV_PlayerHandler& handler)
{
    motorMover = handler;
    playerVehicle = handler.carController;
    motorHalfWidth = 2;
}

void TrafficMover::Activate(int lane, bool oncoming, Vec3 position, bool mayChangeLane)
{
    // Speed and distances depend on the bike, so without one the car stays parked and uncounted.
    if (!playerVehicle)
        return;

    laneId = lane;
    occupyingLaneId = -1;
    occupyingLaneX = 0;
    isOnOppositeLane = oncoming;
    canChangeLane = mayChangeLane;
    signalBlinkTime = effectsRandom().range(0.25f, 0.45f);
    if (canChangeLane) {
        laneChangeMinDistance = 20;
        laneChangeMaxDistance = gameRandom().range(60.0f, 150.0f);
    }

    // Cars are reused, so whatever the last trip left behind must be cleared, including the marks
    // that let a sound or flash happen once per trip.
    trafficState = TrafficState::GoingForward;
    throttleVal = brakeVal = signalBlinkTimer = 0;
    hasGivenOvertakeScore = hasDoneSelector = false;
    isSignalingLeft = isSignalingRight = signalBlink = false;

    object().setLocalPosition(position);
    object().setEuler({0, oncoming ? 180 : 0, 0});
    // Oncoming cars keep to 50 km/h; the others draw 0.2 to 0.5 of the bike's maximum, so a
    // maximum of 60 gives 12 to 30.
    targetSpeed = curSpeed = oncoming ? 50 * kmh : gameRandom().range(0.2f, 0.5f) * playerVehicle->maximumSpeed;
    setLightsForActivation();

    object().show();
    isActive = true;
    ++generator().activeTrafficVehicleCount;
}

void TrafficMover::Deactivate(bool lowerActiveCount)
{
    object().setLocalPosition({0, 0, -5000});
    object().hide();
    isActive = false;
    // Pass true only for a car that Activate has counted, or the manager's count drifts and it
    // sends too many cars.
    if (lowerActiveCount)
        --generator().activeTrafficVehicleCount;
}

void TrafficMover::onUpdate()
{
    const PellionGameManager& manager = *PellionGameManager::instance;
    const bool isWrecked = manager.isGameOver && motorMover && motorMover->IsPlayerCrashed();
    if (!isWrecked && !isShown(manager.gameplayUI.brokenGlassImage) && !isShown(manager.gameplayUI.revivePanel)) {
        // Travel follows the world's z axis, not the car's heading, so an oncoming car needs the
        // minus sign.
        const float travel = (isOnOppositeLane ? -curSpeed : curSpeed) * Time::delta();
        object().setLocalPosition(object().localPosition() + worldForward * travel);
    }
    if (trafficState == TrafficState::ChangingLane)
        moveSideways();

    if (globalProgress().graphicsQuality == GraphicsQuality::HIGH) {
        // Distance over radius is the angle in radians: 10 m/s for 0.02 s on a 0.5 m wheel turns
        // it 0.4, about 23 degrees.
        for (const auto& wheel : wheelsForHighGfx)
            wheel->rotate({Time::delta() * curSpeed / wheelRadiusForHighGfx * radiansToDegrees, 0, 0});
    }
}

/// Straight toward the lane, which holds whichever way round the lanes are numbered and on either side of the road.
void TrafficMover::moveSideways()
{
    Vec3 position = object().localPosition();
    position.x = moveTowards(position.x, occupyingLaneX, laneChangeSpeed * Time::delta());
    object().setLocalPosition(position);
    // The exact comparison works because moveTowards lands on its target rather than passing it.
    if (position.x != occupyingLaneX)
        return;

    // Until this moment the car holds both lanes, so no other car is sent into either beside it.
    laneId = std::exchange(occupyingLaneId, -1);
    isSignalingLeft = isSignalingRight = false;
    trafficState = TrafficState::GoingForward;
}

void TrafficMover::onFixedUpdate()
{
    // An active car has passed the bike check in Activate, so the bike can be used below without
    // another test.
    if (!isActive || PellionGameManager::instance->isGameOver)
        return;
    const float ahead = object().localPosition().z - playerVehicle->object().position().z;
    if (ahead < -deactivationBackDistance || ahead > deactivationForwardDistance) {
        Deactivate(true);
        return;
    }

    playPassSound(ahead);
    if (isOnOppositeLane) {
        flashAtPlayer(ahead);
    } else {
        blinkIndicators();
        followCarAhead();
        setAllActive(stopLights_, brakeVal >= 0.01f);
        heedHorn(ahead);
        tryLaneChange(ahead);
    }
    fadeLightPool(ahead);
}

void TrafficMover::playPassSound(float ahead)
{
    const auto slowest = static_cast<float>(std::max(60, MV_MorvelProperties::Instance()._minimumSpeedForGainScore));
    if (hasGivenOvertakeScore || ahead >= -2 || playerVehicle->speed() <= slowest)
        return;

    const float apart = std::abs(object().position().x - playerVehicle->object().position().x);
    // With the default sizes, the sound needs the car less than 4.5 metres to the side and between
    // 2 and 8.5 metres behind the bike.
    if (apart < halfWidth + motorHalfWidth + 1 && ahead + frontLength > -3.5f) {
        playEffect(Sfx::speedBrake);
        hasGivenOvertakeScore = true;
    }
}

void TrafficMover::followCarAhead()
{
    constexpr float brakingDistance = 40;  // metres

    const float step = Time::delta();
    // Passing both lanes makes a car that is changing lanes also heed traffic in the lane it is
    // entering.
    const FrontVehicle front = generator().GetFrontVehicleDistanceAndSpeed(trafficIndex, laneId, occupyingLaneId,
                                                                           object().localPosition().z + frontLength);
    // Staying 3 km/h slower than the car in front lets the gap open again; the floor of zero
    // prevents reversing.
    const float followingSpeed = std::max(0.0f, front.speed - 3 * kmh);
    if (front.isInside) {
        curSpeed = followingSpeed;
    } else if (front.distance < brakingDistance) {
        // At 20 metres the brake is 1.3 * 0.5 = 0.65; it reaches full force at about 9 metres.
        brakeVal = clamp01(1.3f * (1 - front.distance / brakingDistance));
        curSpeed = std::max(followingSpeed, curSpeed - brakeVal * brakePower * step);
    } else {
        throttleVal = std::min(1.0f, throttleVal + throttleDamping * step);
        curSpeed = std::min(targetSpeed, curSpeed + throttleVal * throttlePower * step);
    }
}

void TrafficMover::heedHorn(float ahead)
{
    if (motorMover->isHorning && trafficState == TrafficState::GoingForward && hornType != HornType::Truck &&
        std::abs(ahead) < 50 && laneId == motorMover->laneId) {
        // The horn renews the permission even for a car that has already used its one change, and
        // widens the range in which it may move.
        canChangeLane = true;
        laneChangeMinDistance = 0;
        laneChangeMaxDistance = 150;
    }
}

void TrafficMover::tryLaneChange(float ahead)
{
    if (!canChangeLane || ahead <= laneChangeMinDistance || ahead >= laneChangeMaxDistance)
        return;

    const TrafficSegment& layout = generator().activeTrafficSegment.value();
    const bool sidesSwap = playerVehicle->object().position().x <= 0 && game().IsTwoWayMode();
    const std::vector<float>& lanes = sidesSwap ? layout.oppositeLanes : layout.lanes;
    const int last = static_cast<int>(lanes.size()) - 1;
    // A change needs a second lane, and the car's number must exist in the list chosen just now.
    if (last < 1 || laneId > last)
        return;

    // Lane 0 can only go up and the last lane only down; a lane between them picks at random, so
    // the new index stays in range.
    const bool goesUp = laneId == 0 || (laneId < last && gameRandom().range(0, 2) == 1);
    const int lane = laneId + (goesUp ? 1 : -1);
    // A blocked lane leaves the permission unspent, so the car tries again in a later step.
    if (!generator().IsLaneAvailableOnPoint(lane, false, object().localPosition().z))
        return;
    StartChangingLane(lane, lanes[lane]);
    // Going up signals right, or left when the sides are swapped.
    isSignalingRight = goesUp != sidesSwap;
    isSignalingLeft = !isSignalingRight;
}

void TrafficMover::StartChangingLane(int lane, float x)
{
    occupyingLaneId = lane;
    occupyingLaneX = x;
    canChangeLane = false;
    trafficState = TrafficState::ChangingLane;
    // Faster cars cross a little faster: 20 m/s gives 0.06 + 0.53 = 0.59 m/s sideways.
    laneChangeSpeed = clamp(curSpeed * 0.003f + 0.53f, 0.5f, 1.2f);
}

}  // namespace pellion
