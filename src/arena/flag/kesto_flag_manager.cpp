/*
 * Keeps one flag through its cycle of being placed, caught, dropped and scored. `isFlagCaught`
 * decides whether a touch counts, while the flag object itself is only hidden when caught and is
 * moved and shown again when dropped. Each step also keeps the off-screen marker, the notices and
 * the other managers in line with it.
 */
#include "arena/flag/kesto_flag_manager.h"

#include "arena/flag/kesto_goal_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/match/match_notices.h"
#include "core/global_game_manager.h"
#include "devtools/debug_utility.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "kits/indicators/off_screen_indicator.h"
#include "kits/waypoints/waypoint_manager.h"
#include "kits/waypoints/waypoint_path.h"

namespace pellion {

void KestoFlagManager::spawnFlag(bool randomPos)
{
    const bool isTutorial = game().isTutorialLevel;
    const auto path = WaypointManager::getPath(toText(WaypointManager::pathCount() - 1), !isTutorial);
    SpawningPoint = path->waypoints.at(randomPos ? path->randomIndex() : 0);

    isFlagCaught = false;
    // The old flag goes before the new one is stored, since `currentFlag` holds only one.
    goalScoredDestroyFlag();
    currentFlag = instantiate(flagTemplate, SpawningPoint->position(), fromEuler({}));
    markFlag();
    KestoGameManager::instance->pointArrowAt(currentFlag);
}

void KestoFlagManager::flagCaught(bool isPlayer, const std::string&)
{
    // `exchange` sets the mark and returns the old one, so a second touch leaves here before it
    // can hide the flag or notify anybody again.
    if (std::exchange(isFlagCaught, true))
        return;
    currentFlag->hide();
    OffScreenIndicator::instance->remove(*currentFlag);
    KestoGameManager::instance->flagCaught(isPlayer);
    showSideNotice("OnScreenMessageCenter", isPlayer, " Caught The Flag");
}

void KestoFlagManager::flagDropped(Vec3 dropPosition, bool isPlayer, const std::string&)
{
    // Freed before the flag is shown, so that the next touch counts.
    isFlagCaught = false;
    currentFlag->setPosition(dropPosition);
    logInfo("Current Flag Enable");
    showDroppedFlag(isPlayer);
    KestoGameManager::instance->flagDropped(isPlayer);
}

Routine KestoFlagManager::SpawnFlagAfterDelay(Vec3 dropPosition, bool isPlayer, std::string)
{
    DebugUtility::DebugLog("Here Settin False");
    isFlagCaught = false;
    currentFlag->hide();
    currentFlag->setPosition(dropPosition);
    // The flag spends this frame hidden at its new place.
    co_await nextFrame();
    DebugUtility::DebugLog("Here Settin true");
    showDroppedFlag(isPlayer);
}

void KestoFlagManager::goalScoredDestroyFlag()
{
    // `currentFlag` is emptied first, so riders chasing the flag find no target rather than a
    // destroyed one. Without a flag the call does nothing.
    if (const auto flag = std::exchange(currentFlag, {})) {
        flag->hide();  // so that nobody takes it in the rest of this frame
        flag->destroy();
    }
}

void KestoFlagManager::markFlag()
{
    OffScreenIndicator& indicator = *OffScreenIndicator::instance;
    // The last style but one: with 10 styles the flag has 8, and a rider that carries it has 9.
    indicator.add(*currentFlag, indicator.styleCount() - 2);
}

void KestoFlagManager::showDroppedFlag(bool isPlayer)
{
    currentFlag->show();
    KestoGoalManager::instance->OnFlagDropped();
    markFlag();
    showSideNotice("EdgeMessageBottom", isPlayer, " Dropped Flag");
}

}  // namespace pellion
