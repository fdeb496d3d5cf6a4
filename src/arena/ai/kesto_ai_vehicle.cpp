/*
 * Drives one opponent as a state machine. Whoever wants a change writes `currentState`; a routine
 * compares it once a second with `previousState` and, when they differ, sets the pace, halts the
 * agent and sends the rider roaming or to its target. Messages from the flag and the goal change
 * the state too. Touching a trail does not wait for that check: it stops the rider at once and
 * starts a corpse routine, which tumbles the body and later hides it. `resetAi` undoes all this
 * and restarts the timers.
 */
#include "arena/ai/kesto_ai_vehicle.h"

#include "arena/ai/kesto_ai_manager.h"
#include "arena/ai/rider_paths.h"
#include "arena/announce.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/trails/trail_and_collider_script.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kits/indicators/off_screen_indicator.h"
#include "kits/waypoints/waypoint_follower.h"

namespace pellion {
namespace {

constexpr float checkPeriod = 1;         // seconds
constexpr float readyDelay = 2;          // seconds
constexpr float corpseTime = 6;          // seconds
constexpr float chaseLead = 30;          // metres ahead of the player
constexpr float slowestLivePlay = 0.6f;  // a time scale below this is a freeze
constexpr int avatarCount = 9;
constexpr int reservedStyles = 3;  // the last indicator styles: the goal, the flag and the carrier

struct Pace {
    float speed;             // m/s
    float stoppingDistance;  // metres
};

Pace paceOf(AIState state)
{
    switch (state) {
    case AIState::ChasingPlayer: return {20, 5};
    // A stopping distance of 0 takes the rider right onto the flag or the goal, which it has to
    // touch; with 5 it would aim to stop short.
    case AIState::ChasingFlag:
    case AIState::ScoringGoal: return {15, 0};
    case AIState::Waypoints: return {10, 5};
    default: return {10, 10};
    }
}

/// Empty for a state without a target, and while the target does not exist.
Ref<SceneObject> targetOf(AIState state)
{
    switch (state) {
    case AIState::ChasingPlayer: return KestoGameManager::instance->player;
    case AIState::ChasingFlag: return KestoFlagManager::instance->currentFlag;
    case AIState::ScoringGoal: return KestoGoalManager::instance->currentGoal;
    default: return {};
    }
}

bool isMatchOver()
{
    return KestoGameManager::instance->hasEnded();
}

}  // namespace

void KestoAiVehicle::onCreate()
{
    navigationAgent = object().get<NavigationAgent>();
    waypointMover = object().get<WaypointFollower>();
    rb = object().get<RigidBody>();
    tlc = object().getInChildren<TrailAndColliderScript>();
    tlc->aiVehicle = this;
    setTumbling(false);
}

void KestoAiVehicle::onEnable()
{
    // The upper bound is exclusive. With 10 styles this draws 0 to 6 and leaves 7 to 9 to the
    // goal, the flag and the carrier.
    if (const auto indicator = OffScreenIndicator::instance)
        indicator->add(object(), effectsRandom().range(0, indicator->styleCount() - reservedStyles));
}

void KestoAiVehicle::onDisable()
{
    if (const auto indicator = OffScreenIndicator::instance)
        indicator->remove(object());
}

void KestoAiVehicle::onStart()
{
    if (game().isTutorialLevel)
        navigationAgent->speed /= 2;

    currentPath = drawRiderPath();
    waypointMover->path = currentPath;
    waypointMover->startIndex = currentPath->randomIndex();
    restartTimers();
    fillNamePlate();
}

void KestoAiVehicle::fillNamePlate()
{
    thumbImage->sprite = ui::Sprite("Avatars/" + std::to_string(effectsRandom().range(0, avatarCount)));
    nameText->text = names.at(effectsRandom().range(0, static_cast<int>(names.size()) - 1));
}

void KestoAiVehicle::restartTimers()
{
    // A reset comes here again, so the old routines are stopped first; otherwise two state checks
    // would run side by side.
    stop(stateChecks_);
    stop(readyTimer_);
    stateChecks_ = start(stateDependantAction());
    readyTimer_ = start(makeAiReady());
}

Routine KestoAiVehicle::makeAiReady()
{
    co_await seconds(readyDelay);
    // A rider that dies during the delay stays unready until a reset starts a new timer.
    isAiReady = currentState != AIState::Dead;
}

// States

Routine KestoAiVehicle::stateDependantAction()
{
    while (true) {
        co_await seconds(checkPeriod);
        // Only the states at the moment of the check are compared, so a change that is undone
        // within the second goes unnoticed. A roaming rider without a destination reaches the
        // second branch as well, but `targetOf` is empty for `Waypoints` and nothing happens.
        if (previousState != currentState)
            enterState();
        else if (!navigationAgent->destination())
            headForTarget();  // the rider was off the mesh, or the target was not there yet
    }
}

void KestoAiVehicle::enterState()
{
    setNavAgentProperties();
    previousState = currentState;

    const bool isDead = currentState == AIState::Dead;
    // For a living state this passes false and so turns the trail on again. After a reset, that
    // happens at the first check, about a second after the rider stood up.
    tlc->stopDrawingTrails(isDead);
    if (isDead)
        return;

    // Drops the path or destination of the state being left, so that the new one starts from a
    // halted agent.
    stopAiAgent();
    if (currentState == AIState::Waypoints)
        roam();
    else
        headForTarget();
}

void KestoAiVehicle::setNavAgentProperties()
{
    const Pace pace = paceOf(currentState);
    navigationAgent->speed = pace.speed;
    navigationAgent->stoppingDistance = pace.stoppingDistance;
}

void KestoAiVehicle::stopAiAgent()
{
    // Enables the agent whatever the state, so code that wants it off, as on death, must disable
    // it after this call and not before.
    navigationAgent->setEnabled(true);
    waypointMover->stop();
    navigationAgent->clearDestination();
    if (navigationAgent->isOnMesh())
        navigationAgent->isHalted = true;
}

void KestoAiVehicle::roam()
{
    waypointMover->rideToPathFirst = true;
    waypointMover->startIndex = currentPath->randomIndex();
    waypointMover->setPath(currentPath);
}

void KestoAiVehicle::headForTarget()
{
    const Ref<SceneObject> target = targetOf(currentState);
    if (target && navigationAgent->isOnMesh()) {
        navigationAgent->setDestination(target->position());
        // Undoes the halt from `stopAiAgent`; a new destination alone would leave the agent
        // halted.
        navigationAgent->isHalted = false;
    }
}

void KestoAiVehicle::onFixedUpdate()
{
    // Reads `currentState`, not `previousState`, so the aim follows the player from the next
    // physics step without waiting for the check. A player at z = 10 who faces +z is headed off at
    // z = 40.
    if (currentState != AIState::ChasingPlayer || !navigationAgent->isOnMesh())
        return;

    const SceneObject& player = *KestoGameManager::instance->player;
    navigationAgent->setDestination(player.position() + player.forward() * chaseLead);
}

// The flag

void KestoAiVehicle::onMessage(std::string_view message)
{
    if (message == "triggeredFlag")
        triggeredFlag();
    else if (message == "triggeredGoal")
        triggeredGoal();
}

void KestoAiVehicle::triggeredFlag()
{
    // Refusing a flag that is already caught keeps a second rider from becoming a carrier too.
    if (currentState == AIState::Dead || !isAiReady || Time::scale() <= slowestLivePlay ||
        KestoFlagManager::instance->isFlagCaught)
        return;

    // Swaps the rider's ordinary marker for the carrier's, which is the last style.
    if (const auto indicator = OffScreenIndicator::instance) {
        indicator->remove(object());
        indicator->add(object(), indicator->styleCount() - 1);
    }
    flagObject->show();
    isFlagCarrier = true;
    currentState = AIState::ScoringGoal;
    KestoFlagManager::instance->flagCaught(false, nameText->text);
}

void KestoAiVehicle::triggeredGoal()
{
    if (currentState == AIState::Dead || !isAiReady || !isFlagCarrier)
        return;

    flagObject->hide();
    // `Idle` has no target, so after its next check the rider stands still until somebody gives it
    // another state.
    currentState = AIState::Idle;
    // Cleared before the goal manager is called, so whatever runs from there no longer finds a
    // carrier in this rider.
    isFlagCarrier = false;
    KestoGoalManager::instance->goalScored(false, nameText->text);
}

// Death and revival

void KestoAiVehicle::onCollision(const Contact& contact)
{
    if (contact.other.object().tag != arena_tags::trail || currentState == AIState::Dead || isMatchOver())
        return;

    // Set before anything else, so further contacts of the same crash return above and the death
    // is counted once.
    currentState = AIState::Dead;
    // Kept for two uses: the flag is dropped here, and `standUp` falls back on it when the wreck
    // lies off the mesh.
    diedAt_ = object().position();
    tlc->stopDrawingTrails(true);
    stopAiAgent();
    navigationAgent->setEnabled(false);
    if (isFlagCarrier) {
        KestoFlagManager::instance->flagDropped(diedAt_, false, nameText->text);
        isFlagCarrier = false;
    }

    if (const auto sound = SoundManager::Instance())
        sound->playPlayerTaunt();
    corpse_ = start(doSomeDeathAnimation());
    YalMessagingSystem::instance->showPanel("OnScreenMessageCenterGreen", {}, {}, "Enemy Destroyed", 2);
    KestoAiManager::instance->aiDied();
}

Routine KestoAiVehicle::doSomeDeathAnimation()
{
    announce(AudioClipName::AIDead);
    co_await nextFrame();

    isAiReady = false;
    flagObject->hide();
    deadParticles->show();
    stopAiAgent();
    navigationAgent->setEnabled(false);
    giveArtificialPushOnDeath();
    co_await seconds(corpseTime);

    deadParticles->hide();
    rb->velocity = rb->angularVelocity = Vec3(0);
    object().hide();
}

void KestoAiVehicle::giveArtificialPushOnDeath()
{
    // The body must be unfrozen before the impulse, or it could not move. The push follows the
    // player's heading, not the rider's: with the player facing +z it is (0, 500, 1500). The spin
    // is about the rider's own forward axis, as fast as the body allows.
    waypointMover->setEnabled(false);
    setTumbling(true);
    const Vec3 away = KestoGameManager::instance->player->forward();
    rb->addImpulse({away.x * 1500, 500, away.z * 1500});
    rb->angularVelocity = object().forward() * rb->maxAngularVelocity;
}

/// A living rider's body only feels for contacts, while the agent moves it.
void KestoAiVehicle::setTumbling(bool tumbling)
{
    rb->useGravity = tumbling;
    rb->frozenPosition = rb->frozenRotation = {!tumbling, !tumbling, !tumbling};
}

// The rider is stood up at once, but its timers wait a frame and start only if it is active and
// the match still runs. Until then it is not ready to take the flag.
Routine KestoAiVehicle::resetAi()
{
    if (isMatchOver())
        co_return;
    standUp();
    co_await nextFrame();

    if (!isMatchOver() && object().isActive())
        restartTimers();
    co_await seconds(0.5f);
}

void KestoAiVehicle::standUp()
{
    // A corpse routine left running would hide the revived rider when its six seconds are over,
    // and an old ready timer could make it ready too soon.
    stop(corpse_);
    stop(readyTimer_);
    isAiReady = false;
    isFlagCarrier = false;
    deadParticles->hide();
    flagObject->hide();

    waypointMover->setEnabled(true);
    // Also enables the agent, which death had switched off, before its velocity is cleared and it
    // is warped below.
    stopAiAgent();
    setTumbling(false);
    rb->velocity = rb->angularVelocity = Vec3(0);
    navigationAgent->setVelocity({});
    object().setEuler({});
    // The wreck may have slid off the mesh, or into a pit.
    if (!navigationAgent->warp(object().position()))
        navigationAgent->warp(diedAt_);

    // Turned on the spot, it could be facing into its own trail.
    tlc->stopDrawingTrails(true);
    // The two states are made to differ, so the next check enters `Waypoints` even if the rider
    // was roaming before the reset. That check also brings back its trail.
    previousState = AIState::Idle;
    currentState = AIState::Waypoints;
}

}  // namespace pellion
