// Lives, pickups and respawns.
#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/pickups/road_pickup.h"
#include "riding/player/collision_controller.h"
#include "riding/player/mv_player_handler.h"
#include "riding/run/pellion_game_manager.h"

namespace pellion {

// Takes one life per crash, however many events the crash raises: with 3 lives, two events in a
// row leave 2. healthReduced blocks the second until RespawnPlayer or ResetHealth clears it.
void PellionGameManager::UpdatePlayerDeathEvents(MV_PlayerHandler&, GameOverType)
{
    if (remainingLives <= 0 || healthReduced)
        return;
    --remainingLives;
    healthReduced = true;
    gameplayUI.EnableHealthAnimation();
    showLives();
    OnLifeLost.raise();
}

void PellionGameManager::IncrementLife()
{
    // Lives stop at totalLives, but a pickup at full health still plays the animation.
    if (remainingLives < totalLives)
        ++remainingLives;
    gameplayUI.EnableHealthAnimation();
    showLives();
}

// Used at set-up and by both revives. It also shows the text's parent again, in case that was
// hidden.
void PellionGameManager::ResetHealth()
{
    crashedCount = 0;
    remainingLives = totalLives;
    healthReduced = false;
    gameplayUI.remainingLivesText->object().parent()->show();
    showLives();
}

void PellionGameManager::showLives()
{
    gameplayUI.remainingLivesText->text = toText(remainingLives) + "/" + toText(totalLives);
}

void PellionGameManager::UpdatePickupUI(const RoadPickup& pickup)
{
    if (pickup.type == PickupToCollect::HEALTH) {
        IncrementLife();
    } else if (pickup.type == PickupToCollect::COINS) {
        // The text shows this ride's own count; the progress asset keeps a second one beside it.
        gameplayUI.coinsText->text = toText(++coinsCollected);
        ++globalProgress().coinsCollected;
        if (gameplayUI.coinsTextAnimation)
            gameplayUI.coinsTextAnimation->restart();
    } else if (pickup.type == PickupToCollect::BADGE) {
        // The mission's row has not counted this badge yet: it listens after the run manager.
        if (pickupMission && pickupMission->currentProgress < pickupMission->missionProgressToComplete)
            showBadges(pickupMission->currentProgress + 1);
        else
            setAllActive({gameplayUI.pickupParentUI}, false);
    }
}

// Reads pickupMission without a test, so callers must have made sure that it is set.
void PellionGameManager::showBadges(float collected)
{
    gameplayUI.pickupText->text = toText(collected) + "/" + toText(pickupMission->missionProgressToComplete);
}

// Hidden objects are searched too, so the controller is found even while its object is switched
// off. Null without a player.
Ref<CollisionController> PellionGameManager::crashController() const
{
    return player ? player->object().getInChildren<CollisionController>(Search::IncludeHidden) : nullptr;
}

// Puts the rider back on the road after a lost life or a revive. healthReduced is cleared first,
// or the next crash would cost no life.
void PellionGameManager::RespawnPlayer()
{
    healthReduced = false;
    OnRespawning.raise();

    player->SetPlayerCrashed(false);
    player->Respawned() = false;
    playerCar->setEnabled(true);
    if (const auto crashes = crashController())
        crashes->Respawned();
}

void PellionGameManager::RespawnRider()
{
    // Ends showResult before its countdown can hand the revived ride over as a failure.
    stopAllRoutines();
    // The tween has to go before the bar is refilled, since it would go on to pull the bar down
    // again.
    killTweens(*gameplayUI.reviveFillImage);
    gameplayUI.reviveFillImage->fillAmount = 1;
    gameplayUI.revivePanel->hide();
    showRideUI(true);
    gameplayUI.gameplayCanvas->setEnabled(true);

    // Must run before rideEnded_ is cleared below, as it applies only to a ride that had ended.
    if (const auto crashes = crashController(); crashes && rideEnded_)
        crashes->releaseGhost();
    rideEnded_ = false;
    awaitsReviveVideo_ = false;
    RespawnPlayer();
}

void PellionGameManager::RespawnRiderRewarded()
{
    // A reward that arrives when no revive is waiting for it is ignored. RespawnRider clears the
    // flag, so a repeated one does nothing either.
    if (awaitsReviveVideo_)
        RespawnRider();
}

}  // namespace pellion
