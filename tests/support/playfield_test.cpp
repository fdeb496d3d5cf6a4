/*
 * Builds an arena by hand from the match managers, the playfield and the message panels, and then
 * stages the meetings a test needs. `open` comes first, since the other helpers reach the match,
 * the roster and the player through objects it creates. Riders are killed and trails are hit by
 * moving objects into place and stepping, so the game's own collision handling does the rest.
 */
#include "support/playfield_test.h"

#include "arena/hazards/portal_handler.h"
#include "arena/loading/kesto_arena_manager.h"
#include "arena/powerups/game_powerups_manager.h"
#include "arena/trails/trail_and_collider_script.h"
#include "arena/trails/trail_block.h"
#include "content/arena/grounds/arena_props.h"
#include "content/arena/grounds/playfield.h"
#include "content/arena/screens/match_screens.h"
#include "content/messages/message_panels.h"
#include "engine/physics/rigid_body.h"

namespace pellion {

void PlayfieldTest::open(const std::string& arenaKey)
{
    manager().isTutorialLevel = false;
    scene_ = build([](SceneObject& root) {
        root.add<KestoGameManager>();
        root.add<KestoFlagManager>().flagTemplate = flagTemplate();
        root.add<KestoGoalManager>().goalTemplate = goalTemplate();
        addPlayfield(root);
        addTargetIndicators(ui::Builder(root).canvas("hud"));
        addMessagePanels(root);
        // Portals and power-ups are switched off before the arena loads, so they can't disturb a
        // test.
        root.getInChildren<PortalHandler>()->setEnabled(false);
        root.getInChildren<GamePowerupsManager>()->setEnabled(false);
    });

    KestoArenaManager::instance->loadArena(arenaKey);
    spawner().spawnThePlayer();
    match().player = player().object();
    // High enough that a test's few points don't end the match.
    match().maxScore = 1000;
    player().object().setPosition({144, 0.6f, 0});
    player().rb->isKinematic = false;
    stepFrames(2);
}

KestoAiVehicle& PlayfieldTest::addRider()
{
    roster().spawnAiForLevel(1);
    stepSeconds(5);
    return *roster().allSpawnedVehicles.back();
}

void PlayfieldTest::rideIntoTrailOf(const KestoAiVehicle& rider)
{
    // Looks for a block laid about one second ago, between 0.9 and 1.1. If several match, the last
    // one in the pool wins; if none does, the bike stays where it is.
    for (const auto& block : rider.tlc->colliderPool) {
        if (block->isActive() && std::abs(block->get<TrailCollider>()->age() - 1) < 0.1f)
            player().object().setPosition(block->position());
    }
    stepFrames(3);
}

void PlayfieldTest::kill(KestoAiVehicle& rider)
{
    SceneObject& block = createObject("block");
    block.tag = arena_tags::trail;
    block.setPosition(rider.object().position());
    block.add<BoxCollider>();
    // Gives the physics time to report the contact before the block is taken away again.
    stepFrames(3);
    block.destroy();
}

bool PlayfieldTest::stepUntil(float seconds, const std::function<bool()>& condition)
{
    // The condition is checked before the first step, so one that already holds costs no frames.
    for (float time = 0; time < seconds && !condition(); time += Time::step)
        stepFrames();
    return condition();
}

}  // namespace pellion
