/*
 * Loads the game data unless an earlier splash in this run has done so, steps through the status
 * texts, and finally loads the menu with its progress shown.
 */
#include "menus/launch/splash_dunle.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "devtools/debug_utility.h"
#include "menus/launch/load_progress.h"

namespace pellion {
namespace {

constexpr float timePerText = 1.5f;  // seconds

}  // namespace

Routine SplashDunle::loadGame()
{
    Time::setScale(1);
    if (dataLoaded) {
        DebugUtility::DebugLog("The game data is already loaded");
    } else {
        DebugUtility::DebugLog("Loading the game data");
        co_await game().loadAllGameData();
        // Set only after the wait, so the flag never claims data that is still loading.
        dataLoaded = true;
    }

    // Four texts hold the menu back for 6 s; an empty list goes straight on to the completion
    // text.
    for (const std::string& text : loadingStrings) {
        loadingStatusText->text = text;
        co_await seconds(timePerText);
    }
    loadingStatusText->text = loadingCompleteString;
    co_await loadSceneShowingProgress(GlobalStringsContainer::MAINMENU, slider, loadingText);
}

}  // namespace pellion
