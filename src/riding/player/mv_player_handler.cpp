// The player's rules that run with the frames.
#include "riding/player/mv_player_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "menus/settings/controller_settings_ui_handler.h"
#include "riding/hud/ride_dashboard_display.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/run/mv_game_play_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

// Riding at 100 km/h earns 100 * 0.05 = 5 points a second.
constexpr float scorePerKmhSecond = 0.05f;
constexpr float wrongWayGrace = 0.1f;  // seconds
constexpr float comboWindow = 2;       // seconds
constexpr float stallSpeed = 2;        // km/h
constexpr float bombSpeed = 80;        // km/h; the bomb charges above it and drains below

}  // namespace

MV_PlayerHandler::MV_PlayerHandler() : trafficCarLayer(MV_MorvelProperties::Instance().trafficCarsLayer) {}

bool MV_PlayerHandler::gameStarted() const
{
    // Without a gameplay handler the ride counts as not started. `onUpdate` checks this first,
    // which is why `scoreRiding` and `runBomb` can use the handler without a test.
    const auto gameplay = MV_GamePlayHandler::Instance();
    return gameplay && gameplay->gameStarted;
}

void MV_PlayerHandler::onCreate()
{
    // Without a dashboard the handler switches itself off before the references below are set.
    if (!findComponent<RideDashboardDisplay>()) {
        setEnabled(false);
        return;
    }
    carController = object().getInParents<VehicleController>();
    roadPooling = findComponent<MV_RoadPooling>();
    rigid = object().get<RigidBody>();
}

void MV_PlayerHandler::onEnable()
{
    OnPlayerSpawned.raise(*this);
    carController->startEngine();
    whileEnabled(PellionGameManager::OnAllMissionsCompleteEvent,
                 [this](LevelCompletedResult result) { StopTimeCalculation(result); });
    whileEnabled(ControllerSettingsUIHandler::ThrottleChangedEvent,
                 [this](THROTTLE throttle) { UpdateThrottle(throttle); });
}

void MV_PlayerHandler::onStart()
{
    const auto game = GlobalGameManager::Instance();
    isTwoWayMode = game->IsTwoWayMode();
    selectedModeType = game->globalGameData.selectedGameMode;
    // In the other modes `timeLeft` keeps its value, and `runClock` leaves it alone.
    if (selectedModeType == SelectedMainModeType::TIMETRIAL)
        timeLeft = static_cast<float>(game->levelDetails->levelTime);
    logInfo("TimeLeft: {}", timeLeft);
    UpdateThrottle(game->globalGameData.controllerSettings.throttle);
    game->isCrashed = false;
}

// The speed is refreshed first because the scoring, the bomb and the stall check all read it.
void MV_PlayerHandler::onUpdate()
{
    if (!gameStarted() || game().isCrashed)
        return;

    carController->steerInput = clamp(carController->steerInput, -1, 1);
    speed = carController->speed();
    // This is the length of the path, so weaving counts too; 30 m add 0.03 km.
    distance += glm::length(object().position() - previousPosition) / 1000;
    OnDistanceTraveled.raise(distance);
    previousPosition = object().position();

    scoreRiding();
    runClock();
    comboTime += Time::delta();
    runBomb();
    // A near miss sets `comboTime` back to 0, so the combo lasts as long as the next one comes
    // within two seconds.
    if (comboTime >= comboWindow)
        combo = 0;
    respawnIfStalled();
}

void MV_PlayerHandler::scoreRiding()
{
    const MV_MorvelProperties& settings = MV_MorvelProperties::Instance();
    const auto highSpeedMark = static_cast<float>(settings._minimumSpeedForHighSpeed);

    if (speed >= static_cast<float>(settings._minimumSpeedForGainScore) && !playerCrashed) {
        score += speed * Time::delta() * scorePerKmhSecond;
        OnScoreUpdated.raise(score);
    }

    // The two thresholds use the mark differently: with a mark of 40, high speed would begin at 80
    // km/h, and the wrong-way check below at 20 km/h.
    const bool isHighSpeed = speed * 0.5f >= highSpeedMark;
    OnHighSpeed.raise(isHighSpeed);
    highSpeedCurrent = isHighSpeed ? highSpeedCurrent + Time::delta() : 0;

    const bool facesTraffic = speed >= highSpeedMark * 0.5f && object().position().x <= 0 &&
                              MV_GamePlayHandler::Instance()->wayType == WayType::TwoWay;
    // One frame off the oncoming half, or too slow, starts the count again, so a brief touch of
    // the centre line is not wrong-way riding.
    opposideDirectionCurrent = facesTraffic ? opposideDirectionCurrent + Time::delta() : 0;
    isWrongWay = opposideDirectionCurrent > wrongWayGrace;
    OnWrongWay.raise(isWrongWay);
}

void MV_PlayerHandler::runClock()
{
    // The clock stands while a revive is on offer, or the rider could pay for a ride that is already over.
    if (selectedModeType != SelectedMainModeType::TIMETRIAL || stopTimeCalculation || playerCrashed)
        return;
    if (!timeUp)
        timeLeft -= Time::delta();
    // With 0.01 s left, a frame of 0.02 s gives -0.01, which becomes 0 and ends the level. Once
    // `timeUp` is set the countdown rests, until `AddToTime` clears it.
    if (timeLeft < 0) {
        timeLeft = 0;
        PellionGameManager::instance->LevelComplete(LevelCompletedResult::TIMEUP);
    }
}

void MV_PlayerHandler::runBomb()
{
    if (MV_GamePlayHandler::Instance()->mode != MV_GamePlayHandler::Mode::Bomb || bombExploded_)
        return;

    // The bomb sleeps until the bike first passes 80 km/h. From then on it gains 5 a second above
    // that speed and loses 10 a second otherwise, so a full 100 lasts 10 s of slow riding.
    if (bombTriggered)
        bombHealth += Time::delta() * (speed > bombSpeed ? 5.0f : -10.0f);
    else
        bombTriggered = speed > bombSpeed;
    // `judgeImpact` also takes from the health, so it can reach 0 here even before the bomb is
    // triggered.
    bombHealth = clamp(bombHealth, 0, 100);
    if (bombHealth > 0)
        return;

    // The health stays at 0 afterwards, and this flag keeps the explosion from repeating.
    bombExploded_ = true;
    if (const Template& explosion = MV_MorvelProperties::Instance().explosionEffect)
        instantiate(explosion, object().position(), object().rotation());
    // This also keeps `respawnIfStalled`, which runs later in the same frame, from putting the
    // bike back on the road.
    rigid->isKinematic = true;
    OnPlayerCrashed(0, GameOverType::Crashed);
}

void MV_PlayerHandler::respawnIfStalled()
{
    // A kinematic bike is being held still, not stalled. `respawned` allows one rescue until it is
    // cleared again.
    if (!roadPooling || rigid->isKinematic || speed >= stallSpeed || respawned)
        return;

    logInfo("Respawning player");
    const Vec3 position = object().position();
    object().setPosition({position.x, 1, position.z});
    object().setEuler(Vec3(0));
    rigid->angularVelocity = Vec3(0);
    // 20 m/s is 72 km/h, well above the stall speed.
    rigid->velocity = {0, 0, 20};
    OnPlayerRespawned.raise();
    playerCrashed = false;
    respawned = true;
}

void MV_PlayerHandler::AddToTime(float timeToAdd)
{
    timeUp = false;
    carController->setEnabled(true);
    timeLeft += timeToAdd;
}

void MV_PlayerHandler::UpdateThrottle(THROTTLE throttle)
{
    carController->permanentGas = throttle == THROTTLE::AUTO;
}

}  // namespace pellion
