/*
 * Chooses at start between values cached in the preferences and a fetch. The cached switch and
 * level order go into RemoteConfigScript before the game is told to load its level data.
 */
#include "services/remote_config/remote_config_data_fetcher.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/storage/preferences.h"
#include "services/remote_config/remote_config_script.h"

namespace pellion {

void RemoteConfigDataFetcher::onStart()
{
    if (preferences().getInt("DataFetched") == 0) {
        FetchData();
        return;
    }
    RemoteConfigScript::applyChanges = preferences().getInt("ApplyChanges") != 0;
    RemoteConfigScript::SetLevelsBasedOnString(preferences().getString("LevelOrder"));
    logInfo("canApplyChanges after fetching from prefs:{}", toText(RemoteConfigScript::applyChanges));
    logInfo("levelsOrder after fetching from prefs: {}", RemoteConfigScript::levelOrderStr);
    game().LoadLevelData();
}

void RemoteConfigDataFetcher::FetchData()
{
    defaults_[GlobalStringsContainer::applyChangesKey] = "false";
    defaults_[GlobalStringsContainer::levelsOrderKey] = "1 2 3 4 5 6 7 8 9 10";
    start(FetchRemoteConfigData());
}

Routine RemoteConfigDataFetcher::FetchRemoteConfigData()
{
    // valid() has to come first, because waiting on a future without a task is undefined. The wait
    // of zero seconds only polls, so frames go on while the task runs.
    while (fetchTask.valid() && fetchTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await endOfFrame();
}

}  // namespace pellion
