/*
 * Copies the buttons' state to the player's bike in each physics step and shows its nitro on the
 * ring. The bike is looked up through the spawner on each use, because it may not be there yet,
 * and is then skipped. A jump press is kept as a short countdown, not as a held state.
 */
#include "arena/player/bike_controls.h"

#include "arena/loading/player_spawn_manager.h"
#include "arena/player/kesto_player_script.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "kits/arena_bike/chase_camera.h"
#include "kits/arena_bike/motorbike_controller.h"

namespace pellion {
namespace {

Ref<MotorbikeController> playersBike()
{
    const auto spawner = PlayerSpawnManager::instance;
    return spawner && spawner->player ? spawner->player->motorbikeController : Ref<MotorbikeController>();
}

}  // namespace

void BikeControls::onEnable()
{
    constexpr float jumpPatience = 0.2f;  // seconds; a press just before the bike is ready is not lost

    whileEnabled(jumpButton->onPress, [this] { jumpWish_ = jumpPatience; });
    whileEnabled(cameraButton->onClick, [] { PlayerSpawnManager::instance->chaseCamera->nextView(); });
}

void BikeControls::onDisable()
{
    // Otherwise the bike would keep the input of the last buttons held.
    if (const auto bike = playersBike())
        bike->input = {};
}

void BikeControls::onFixedUpdate()
{
    if (const auto bike = playersBike()) {
        // Right alone steers 1, left alone -1, and both or neither 0.
        bike->input = {.steer = static_cast<float>(rightButton->held() - leftButton->held()),
                       .gas = gasButton->held(),
                       .brake = brakeButton->held(),
                       .boost = nitroButton->held(),
                       .jump = jumpWish_ > 0};
        // With the reserve empty, the nitro button is still a gas pedal.
        bike->input.gas |= bike->input.boost;
    }
    // Counted down after the read, so that a fresh press reaches at least one step.
    jumpWish_ -= Time::delta();
}

void BikeControls::onUpdate()
{
    if (const auto bike = playersBike())
        nitroRing->fillAmount = bike->nitro / MotorbikeController::fullNitro;
}

}  // namespace pellion
