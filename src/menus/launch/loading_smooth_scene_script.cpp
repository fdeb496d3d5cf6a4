#include "menus/launch/loading_smooth_scene_script.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "devtools/time_debugger.h"
#include "engine/storage/preferences.h"
#include "engine/tween/widget_tweens.h"

namespace pellion {
namespace {

constexpr float fillTime = 0.5f;  // seconds

/// A career or time-trial level is designed for its own way. Other modes only borrow the level, so they get a copy.
void applyChosenWay(GlobalGameManager& manager)
{
    const GlobalGameDataAsset& progress = manager.globalGameData;
    if (progress.selectedGameMode == SelectedMainModeType::CAREER ||
        progress.selectedGameMode == SelectedMainModeType::TIMETRIAL)
        return;
    manager.levelDetails = std::make_shared<LevelDetails>(*manager.levelDetails);
    manager.levelDetails->wayType = progress.selectedMode != 0 ? WayType::TwoWay : WayType::OneWay;
}

}  // namespace

void LoadingSmoothSceneScript::onStart()
{
    GlobalGameManager& manager = game();
    applyChosenWay(manager);
    preferences().setInt(GlobalStringsContainer::SELECTEDWAYTYPEPREF, manager.globalGameData.selectedMode);

    tweenText(*loadingText, "100", fillTime);
    tweenFill(*loadingSlider, 1, fillTime);
    if (TimeDebugger::instance)
        TimeDebugger::instance->StartTimeCalculation();
    scenes().load(GlobalStringsContainer::GAMEPLAY);
}

}  // namespace pellion
