/*
 * Spawns the AI riders into one list, applies resets and state changes to that whole list, and
 * runs a routine that announces kills. The announcer is not told of deaths: it compares the number
 * of riders in the `Dead` state at both ends of a three-second window. The difference picks a
 * multi-kill line, and a running total, cleared when the player's lives change, picks a streak
 * line.
 */
#include "arena/ai/kesto_ai_manager.h"

#include "arena/ai/rider_paths.h"
#include "arena/announce.h"
#include "arena/loading/player_spawn_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "devtools/debug_utility.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "kits/arena_bike/chase_camera.h"

#include <array>

namespace pellion {
namespace {

constexpr float announcerWindow = 3;  // seconds

// Both tables begin at this many kills.
constexpr int fewestKills = 2;
constexpr std::array multiKillLines{AudioClipName::DoubleKill, AudioClipName::TripleKill, AudioClipName::UltraKill,
                                    AudioClipName::Rampage};
constexpr std::array streakLines{AudioClipName::KillingSpree, AudioClipName::Dominating, AudioClipName::Unstoppable,
                                 AudioClipName::WickedSick, AudioClipName::HolyShit};

}  // namespace

Routine KestoAiManager::WaitspawnAiForLevel(int lvl)
{
    // The announcer reads both of these, so they are set before it starts.
    playerScript = KestoGameManager::instance->player->get<KestoPlayerScript>();
    previousNumberOfPlayerLives = playerScript->livesRemaining;
    // A later level finds the handle set and keeps the running announcer; a second one would say
    // each line twice.
    if (!announcer_)
        announcer_ = start(aiSoundStuff());

    // The match may end during the one-second waits, so this is asked again before each spawn.
    for (int i = 0; i < lvl && !KestoGameManager::instance->hasEnded(); ++i) {
        spawnAi(true);
        co_await seconds(1);
    }
}

void KestoAiManager::spawnAi(bool onWp)
{
    const Vec3 position = drawRiderPath()->randomWaypoint().position();
    const auto rider = instantiate(aiTemplate, position, fromEuler({})).get<KestoAiVehicle>();
    // The name plate's canvas takes the chase camera, so the player's spawn manager must have one
    // before a rider is spawned.
    rider->canvas->worldCamera = PlayerSpawnManager::instance->chaseCamera->object().get<Camera>();
    rider->currentState = onWp ? AIState::Waypoints : AIState::ChasingPlayer;
    allSpawnedVehicles.push_back(rider);
}

void KestoAiManager::WaitForReset()
{
    if (KestoGameManager::instance->hasEnded())
        return;

    resetAll();
    announce(AudioClipName::LevelReset);
}

void KestoAiManager::resetAll()
{
    for (const auto& rider : allSpawnedVehicles) {
        if (rider) {
            // `resetAi` asks whether the rider is active only after a frame has passed, and by
            // then the `show` below has switched it on.
            start(rider->resetAi());
            rider->object().show();
        }
    }
}

void KestoAiManager::setAllAiToState(AIState toState, bool evenIfCarryingFlag)
{
    for (const auto& rider : allSpawnedVehicles) {
        if (rider->currentState != AIState::Dead && (evenIfCarryingFlag || !rider->isFlagCarrier))
            rider->currentState = toState;
    }
}

void KestoAiManager::destroyAllAi()
{
    for (const auto& rider : allSpawnedVehicles)
        rider->object().hide();
}

void KestoAiManager::StopAllAI()
{
    DebugUtility::DebugLog("StopAllAI Called");
    destroyAllAi();
    // Goes to `resetAll` directly, so this reset is not announced as `WaitForReset` announces its
    // own.
    callAfter("resetAll", 2, [this] { resetAll(); });
}

Ref<KestoAiVehicle> KestoAiManager::getVehicleWithFlag() const
{
    const auto carrier =
        std::ranges::find_if(allSpawnedVehicles, [](const auto& rider) { return rider->isFlagCarrier; });
    return carrier == allSpawnedVehicles.end() ? Ref<KestoAiVehicle>() : *carrier;
}

Ref<KestoAiVehicle> KestoAiManager::getRandomAi() const
{
    return allSpawnedVehicles.empty() ? Ref<KestoAiVehicle>() : allSpawnedVehicles.front();
}

int KestoAiManager::getTotalDeadAi() const
{
    // Tests the reference first, so an empty entry counts as not dead.
    const auto isDead = [](const auto& rider) { return rider && rider->currentState == AIState::Dead; };
    return static_cast<int>(std::ranges::count_if(allSpawnedVehicles, isDead));
}

void KestoAiManager::aiDied()
{
    ++KestoGameManager::instance->enemiesKilled;
}

Routine KestoAiManager::aiSoundStuff()
{
    while (true) {
        // With 1 dead here and 3 after the wait, `delta` is 2: the clean total grows by 2 and the
        // multi-kill line is `DoubleKill`.
        const int initial = getTotalDeadAi();
        co_await seconds(announcerWindow);

        // Negative when a reset has revived some.
        const int delta = getTotalDeadAi() - initial;
        // Deaths in a window in which the player's lives changed do not count towards a streak,
        // which starts again from 0. They can still earn a multi-kill line below.
        if (playerScript->livesRemaining == previousNumberOfPlayerLives) {
            totalCleanKills += delta;
            // Without this test, a standing total of 2 or more would be announced again after
            // every quiet window.
            if (delta != 0)
                doAppropriateKillStreakSound(totalCleanKills);
        } else {
            totalCleanKills = 0;
            previousNumberOfPlayerLives = playerScript->livesRemaining;
        }
        doAppropriateSound(delta);
    }
}

void KestoAiManager::doAppropriateSound(int kills)
{
    // 2 kills give index 0, `DoubleKill`, and 5 give index 3, `Rampage`. Any other number is
    // silent, including the negative ones after a reset.
    const int index = kills - fewestKills;
    if (index >= 0 && index < std::ssize(multiKillLines))
        announce(multiKillLines[index]);
}

void KestoAiManager::doAppropriateKillStreakSound(int kills)
{
    // Unlike the multi-kill lines, a streak stays on its last line: 2 gives `KillingSpree`, 6
    // gives index 4, and 7 or more are held at 4.
    if (kills >= fewestKills)
        announce(streakLines[std::min<std::size_t>(kills - fewestKills, streakLines.size() - 1)]);
}

}  // namespace pellion
