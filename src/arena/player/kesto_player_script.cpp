/*
 * Handles the player's side of a match: catching and scoring the flag, dying, respawning and the
 * shield. Trigger messages and collisions come in from the scene, and the flag and goal managers
 * are told what follows from them. Both kinds of death pass through canDie and markDead, settle
 * the flag and start doSomeDeathAnimation, which takes a life and calls respawn, or reports that
 * none is left. isDead, isFlagCarrier and isInvulnerable decide which events count at a given
 * moment.
 */
#include "arena/player/kesto_player_script.h"

#include "arena/ai/kesto_ai_manager.h"
#include "arena/announce.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/powerups/generic_powerup.h"
#include "arena/trails/trail_and_collider_script.h"
#include "arena/trails/trail_block.h"
#include "core/global_game_manager.h"
#include "core/messages/yal_messaging_system.h"
#include "devtools/debug_utility.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/rigid_body.h"
#include "kits/arena_bike/motorbike_controller.h"
#include "kits/waypoints/waypoint_manager.h"

#include <fmt/core.h>

namespace pellion {
namespace {

constexpr char blinkCall[] = "toggleInvulnerableParticle";
constexpr float blinkPeriod = 0.5f;  // seconds
constexpr float respawnShield = 6;   // seconds
constexpr float wreckTime = 2;       // seconds
constexpr float relocationDrop = 2;  // metres

// A trail kills while the rider it belongs to is alive. One without an AI rider, or with a dead
// one, is harmless, and a portal kills regardless.
bool isDeadly(const SceneObject& obstacle)
{
    if (obstacle.tag == arena_tags::portal)
        return true;

    const auto block = obstacle.get<SmallTrailBlock>();
    return obstacle.tag == arena_tags::trail && block && block->kestoAiVehicle &&
           block->kestoAiVehicle->currentState != AIState::Dead;
}

}  // namespace

void KestoPlayerScript::onCreate()
{
    tlc = object().getInChildren<TrailAndColliderScript>();
    arrow = object().getInChildren<LookAtScript>(Search::IncludeHidden);
    rb = object().get<RigidBody>();
    motorbikeController = object().get<MotorbikeController>();

    GlobalGameManager& manager = game();
    const GameStateController& state = manager.gameStateController;
    livesRemaining = manager.carFactory.getCarModelControllerForKey(state.getEquippedCarKey())->carModel.lives;
    initialNitro = static_cast<float>(state.getCurrentNitro()) + MotorbikeController::fullNitro;
}

void KestoPlayerScript::onEnable()
{
    tlc->stopDrawingTrails(false);
}

// The flag

void KestoPlayerScript::onMessage(std::string_view message)
{
    if (message == "triggeredFlag")
        triggeredFlag();
    else if (message == "triggeredGoal")
        triggeredGoal();
}

void KestoPlayerScript::triggeredFlag()
{
    // The wreck may still slide through a flag.
    if (isDead)
        return;

    ++KestoGameManager::instance->driftsDone;
    if (KestoFlagManager::instance->isFlagCaught)
        return;

    flagObject->show();
    isFlagCarrier = true;
    KestoFlagManager::instance->flagCaught(true, object().name);
}

void KestoPlayerScript::triggeredGoal()
{
    if (isDead || !isFlagCarrier)
        return;

    flagObject->hide();
    // isFlagCarrier is cleared after this call, so code that it runs still sees a carrier.
    KestoGoalManager::instance->goalScored(true, object().name);
    isFlagCarrier = false;
}

// Dying

bool KestoPlayerScript::canDie() const
{
    // A wreck cannot die again, so one crash with several contacts costs one life.
    return !isDead && !KestoGameManager::instance->hasEnded();
}

// Leaves isFlagCarrier as it is, because both callers test it next to settle the flag.
void KestoPlayerScript::markDead()
{
    ++KestoGameManager::instance->livesUsed;
    isDead = true;
    flagObject->hide();
}

// Neither the shield nor the tutorial prevents this death, unlike one in onCollision.
void KestoPlayerScript::onTriggerEnter(Collider& other)
{
    if (other.object().tag != arena_tags::deathZone || !canDie())
        return;

    markDead();
    if (isFlagCarrier) {
        // Nobody could fetch the flag from down there.
        KestoGoalManager::instance->OnFlagDropped();
        KestoAiManager::instance->WaitForReset();
        KestoFlagManager::instance->spawnFlag(true);
        isFlagCarrier = false;
    }
    start(doSomeDeathAnimation());
    // The push comes a frame later, so this does not cancel it.
    rb->velocity = Vec3(0);
}

void KestoPlayerScript::onCollision(const Contact& contact)
{
    if (!isDeadly(contact.other.object()) || !canDie() || isInvulnerable || game().isTutorialLevel)
        return;

    DebugUtility::DebugLog("Here in the on Collision");
    markDead();
    if (isFlagCarrier) {
        KestoAiManager::instance->WaitForReset();
        KestoFlagManager::instance->flagDropped(nearestGround(), true, object().name);
        isFlagCarrier = false;
    }
    if (const auto sound = SoundManager::Instance())
        sound->playEnemyTaunt();
    start(doSomeDeathAnimation());
}

/// A bike can die in a jump, even over a pit, and its flag must stay within reach.
Vec3 KestoPlayerScript::nearestGround() const
{
    constexpr float reach = 40;  // metres

    const auto place = nearestNavigationPlace(object().position(), reach);
    // Lifted by the ride height above the mesh; with no mesh within reach, the bike's own position
    // has to do.
    return place ? place->point.position + worldUp * motorbikeController->rideHeight : object().position();
}

Routine KestoPlayerScript::doSomeDeathAnimation()
{
    announce(AudioClipName::PlayerDead);
    tlc->stopDrawingTrails(true);
    co_await nextFrame();

    giveArtificialPushOnDeath();
    co_await seconds(wreckTime);

    deadParticle->hide();
    // A match that ended meanwhile takes no more lives, and is not ended a second time.
    if (KestoGameManager::instance->hasEnded())
        co_return;
    // Tested before a life is taken: a bike with 2 lives respawns after two deaths, and the third
    // finds 0 and opens the panel for more.
    if (livesRemaining <= 0) {
        KestoGameManager::instance->playerDeadLostAllLives();
        co_return;
    }

    --livesRemaining;
    // The profile's stored lives fall along with the match's own count.
    profile().addToCurrentLives(-1);
    YalMessagingSystem::instance->showPanel("EdgeMessageTopRed", {}, {},
                                            fmt::format("Player Died. {} Lives Remaining", livesRemaining), 2);
    respawn();
}

void KestoPlayerScript::giveArtificialPushOnDeath()
{
    motorbikeController->setCrashed(true);
    // Cleared so that the push does not add to the speed of the crash.
    rb->velocity = rb->angularVelocity = Vec3(0);
    deadParticle->show();

    const Vec3 forward = object().forward();
    // A level bike facing +z gets (0, 500, 200), and a torque impulse 2,000 times that, (0,
    // 1000000, 400000).
    const Vec3 push(forward.x * 200, 500, forward.z * 200);
    rb->addImpulse(push);
    rb->addTorqueImpulse(push * 2000.0f);
}

// Coming back

void KestoPlayerScript::respawn()
{
    isDead = false;
    flagObject->hide();
    tlc->stopDrawingTrails(false);
    motorbikeController->setCrashed(false);
    placeOnRandomWaypoint(0);
    setPlayerInvulnerable(respawnShield);
}

void KestoPlayerScript::relocatePlayer()
{
    // Old motion would otherwise carry on from the new place.
    rb->velocity = rb->angularVelocity = Vec3(0);
    placeOnRandomWaypoint(relocationDrop);
    rb->isKinematic = false;
}

void KestoPlayerScript::placeOnRandomWaypoint(float height)
{
    object().setEuler({});
    object().setPosition(WaypointManager::getPath({}, true)->randomWaypoint().position() + worldUp * height);
    announce(AudioClipName::PlayerRespawned);
}

// The shield

void KestoPlayerScript::setPlayerInvulnerable(float time)
{
    // An older timer would end the new shield early: 4 seconds into a 6-second shield, a fresh
    // 10-second one would be cut after 2.
    stop(coolDown_);
    cancelCalls(blinkCall);

    isInvulnerable = true;
    object().setLayer(layerNamed(arena_layers::shieldedPlayer));
    coolDown_ = start(cooldDownInvulnerable(time));
    callEvery(blinkCall, blinkPeriod, blinkPeriod, [this] { toggleInvulnerableParticle(); });
}

Routine KestoPlayerScript::cooldDownInvulnerable(float time)
{
    co_await seconds(time);
    // Stopped before the particle is hidden, or a later blink would show it again. The hiding is
    // needed as well, since the blinking may stop while the particle is visible.
    cancelCalls(blinkCall);
    isInvulnerable = false;
    object().setLayer(layerNamed(arena_layers::player));
    invulnerableParticle->hide();
}

void KestoPlayerScript::toggleInvulnerableParticle()
{
    invulnerableParticle->setActive(!invulnerableParticle->isActive());
}

void KestoPlayerScript::activateEffect(const GenericPowerup& genericPowerup)
{
    if (genericPowerup.powerUpType == PowerUpType::shield)
        setPlayerInvulnerable(genericPowerup.powerupValue);
    else if (genericPowerup.powerUpType == PowerUpType::life)
        livesRemaining += static_cast<int>(genericPowerup.powerupValue);
}

}  // namespace pellion
