/*
 * Shows the final crash and brings the bike back after a respawn. The death event leads to `Dead`,
 * which does nothing while `RemainingLivesGreaterThanOne` holds; `Respawned` undoes what `Dead`
 * set and starts a blink, with the bike on the ghost layer. The blink and `IgnoreCollisions` both
 * switch that layer, and `ghostHolds_` decides whether the end of a blink may make the bike solid
 * again.
 */
#include "riding/player/collision_controller.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/ride_layers.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

void CollisionController::onEnable()
{
    whileEnabled(MV_PlayerHandler::OnPlayerDied,
                 [this](MV_PlayerHandler& player, GameOverType type) { Dead(player, type); });
}

void CollisionController::onStart()
{
    manager = PellionGameManager::instance;
    vehicleController = findComponent<MV_PlayerHandler>();
    if (contactSparkles)
        contactSparkles->setParent(nullptr);
}

void CollisionController::Dead(MV_PlayerHandler& player, GameOverType gameOverType)
{
    if (manager->RemainingLivesGreaterThanOne())
        return;
    if (gameOverType == GameOverType::Crashed) {
        game().isCrashed = true;
        manager->gameplayUI.gameplayUIParent->hide();
        // A blink left running would hide the bike again after it is shown here.
        stop(blinking_);
        bikeModel->show();
        showCrashFigure(true);
    }
    player.rigid->isKinematic = true;
}

void CollisionController::Respawned()
{
    manager->gameplayUI.brokenGlassImage->hide();
    manager->gameplayUI.gameplayUIParent->show();
    showCrashFigure(false);

    vehicleController->rigid->isKinematic = false;
    vehicleController->carController->startEngine();
    vehicleController->carController->canControl = true;
    manager->DisableBGAndPlayerSounds(false);

    setGhost(true);
    // A respawn during a blink must not leave two routines toggling the same model.
    stop(blinking_);
    blinking_ = start(blink());
}

void CollisionController::showCrashFigure(bool shown)
{
    deadAnimation->object().setActive(shown);
    deadAnimation->setBool(GlobalStringsContainer::DEADANIMATORSTRING, shown);
}

Routine CollisionController::blink()
{
    // `MV_PlayerHandler::onUpdate` does nothing while this flag is set, so its rules can run again
    // from the start of the blink.
    game().isCrashed = false;
    // With the defaults, 10 blinks of twice 0.15 s take about 3 s.
    for (int i = 0; i < blinks; ++i) {
        bikeModel->hide();
        co_await seconds(blinkHalfPeriod);
        bikeModel->show();
        co_await seconds(blinkHalfPeriod);
    }

    // Turning solid inside a car would cost a life that the rider could not have saved.
    while (isInsideObstacle())
        co_await nextFrame();
    if (ghostHolds_ == 0)
        setGhost(false);
}

bool CollisionController::isInsideObstacle() const
{
    const Bounds bike = collisionCollider->bounds();
    const LayerMask obstacles = maskOf(ride_layers::traffic) | maskOf(ride_layers::blockers);
    return !physics::overlapBox(bike.center(), bike.size(), fromEuler(Vec3(0)), obstacles, physics::Triggers::Ignore)
                .empty();
}

void CollisionController::IgnoreCollisions(bool ignore)
{
    // Holds add up, but one `false` drops them all: after two calls with `true` the count is 2,
    // and a single `false` makes it 0.
    ghostHolds_ = ignore ? ghostHolds_ + 1 : 0;
    setGhost(ignore);
}

void CollisionController::releaseGhost()
{
    ghostHolds_ = std::max(ghostHolds_ - 1, 0);
}

void CollisionController::setGhost(bool ghost)
{
    collisionCollider->object().setLayer(layerNamed(ghost ? ride_layers::ghost : ride_layers::vehicle));
}

}  // namespace pellion
