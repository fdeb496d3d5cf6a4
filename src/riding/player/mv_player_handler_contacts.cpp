// What a collision costs.
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/mv_game_play_handler.h"
#include "riding/run/mv_morvel_properties.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {
namespace {

// The masks are compared as a whole, so `layer` must hold exactly one layer; a mask of several
// would never match.
bool isOn(const SceneObject& object, LayerMask layer)
{
    return maskOf(object.layer()) == layer;
}

}  // namespace

void MV_PlayerHandler::onCollision(const Contact& contact)
{
    // Two cars can be met in one step, and that is one crash.
    const auto manager = PellionGameManager::instance;
    if (manager->hasRideEnded() || lastCrashFrame_ == Time::frame())
        return;

    const SceneObject& other = contact.other.owner();
    const bool isCar = isOn(other, trafficCarLayer);
    const float yaw = other.localEuler().y;
    // A car turned by about 180 degrees, give or take 10, is oncoming. Hitting one, or a blocker,
    // ends the ride without a look at the speed or the lives left.
    if ((isCar && yaw > 170 && yaw < 190) || other.tag == GlobalStringsContainer::BLOCKERTAG) {
        endRideCrashed();
        return;
    }

    const bool isSlow = speed < MV_MorvelProperties::Instance()._minimumSpeedForGameOver;
    // Only z is compared: with a gap of 4, a car at z = 100 is hit from behind when the bike is at
    // 96 or less. `judgeImpact` still follows.
    if (isCar && isSlow && object().position().z <= other.position().z - rearBumpGap) {
        playEffect(Sfx::trafficCarHit);
        OnPlayerCollided.raise();
        manager->RespawnPlayer();
    }
    judgeImpact(contact);
}

void MV_PlayerHandler::judgeImpact(const Contact& contact)
{
    const MV_MorvelProperties& settings = MV_MorvelProperties::Instance();
    const auto hardImpact = static_cast<float>(settings._minimumCollisionForGameOver);
    // The first and last points stand for the whole contact, which must therefore have at least
    // one.
    const Vec3 first = contact.points.front().normal;
    const Vec3 last = contact.points.back().normal;

    // Only the speed into the other surface counts: neither a landing nor a scrape along a car's side is a blow.
    const float upright = std::abs(glm::dot(object().up(), first)) + std::abs(glm::dot(object().up(), last));
    const Vec3 blow = contact.relativeVelocity * (1 - upright);
    if (std::abs(glm::dot(first, blow)) < hardImpact && std::abs(glm::dot(last, blow)) < hardImpact)
        return;

    // From here on it is a hard blow, which breaks the combo even if it costs no life.
    combo = 0;
    const float strength = glm::length(contact.relativeVelocity);
    if (strength < hardImpact || !isOn(contact.other.owner(), settings.trafficCarsLayer) ||
        speed < static_cast<float>(settings._minimumSpeedForHighSpeed))
        return;

    // In bomb mode the blow costs health instead of a life: a strength of 40 takes 20, and
    // `runBomb` sets off the explosion when it finds none left.
    if (MV_GamePlayHandler::Instance()->mode == MV_GamePlayHandler::Mode::Bomb)
        bombHealth -= strength * 0.5f;
    else
        CrashPlayer();
}

void MV_PlayerHandler::CrashPlayer()
{
    const auto manager = PellionGameManager::instance;
    if (manager->hasRideEnded())
        return;
    // Set before either outcome, so that `onCollision` drops any further contact in this frame,
    // also after a respawn.
    lastCrashFrame_ = Time::frame();
    if (!manager->RemainingLivesGreaterThanOne()) {
        endRideCrashed();
        return;
    }
    manager->RespawnPlayer();
    manager->UpdatePlayerDeathEvents(*this, GameOverType::Crashed);
}

void MV_PlayerHandler::endRideCrashed()
{
    rigid->isKinematic = true;
    PellionGameManager::instance->LevelComplete(LevelCompletedResult::CRASHED);
    OnPlayerCrashed(0, GameOverType::Crashed);
}

void MV_PlayerHandler::OnPlayerCrashed(float /*delayTime*/, GameOverType gameOverType)
{
    // Set before the event, so listeners already see it. It stops the clock, the riding score and
    // the near-miss rays. A crash with lives to spare does not come through here, since
    // `CrashPlayer` hands it to the manager.
    playerCrashed = true;
    OnPlayerDied.raise(*this, gameOverType);
    carController->canControl = false;
    carController->engineRunning = false;
}

}  // namespace pellion
