// What the run manager does before the first frame of a ride.
#include "core/behaviours/object_switches.h"
#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "devtools/time_debugger.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "kits/highway_vehicle/vehicle_controller.h"
#include "riding/road/mv_road_pooling.h"
#include "riding/run/pellion_game_manager.h"
#include "services/analytics/yal_analytics_manager.h"

#include <fmt/core.h>

namespace pellion {
namespace {

// The table follows the order of the enumeration: value 0 gives "CRM", and the last two give a
// bare "M". A new mode needs an entry here, or the index runs past the end.
std::string analyticsCode(SelectedMainModeType mode)
{
    static const std::string codes[] = {"CR", "EL", "TT", "", ""};
    return codes[static_cast<int>(mode)] + "M";
}

// Also indexed by the enumeration's order, but without a letter added: value 0 gives "HW".
std::string analyticsCode(CurrentStageype stage)
{
    static const std::string codes[] = {"HW", "CT", "WW", "WL", "SC", ""};
    return codes[static_cast<int>(stage)];
}

}  // namespace

// Order matters here. takeLevel sets the mode, the stage and the level that reporting, lighting
// and the finish line read. The time scale is set to 1 before showObjective, which stops time
// again until the player accepts; a drag race skips that and runs at once.
void PellionGameManager::InitStage()
{
    EnableOnceWhenSceneLoaded::enabledCount = 0;
    ResetHealth();
    wireButtons();
    takeLevel();
    reportStart();
    lightStage();
    placeFinishAndCheckpoints();
    Time::setScale(1);
    playRideMusic();

    if (selectedMode == SelectedMainModeType::DRAGRACE) {
        if (const auto sound = SoundManager::Instance())
            sound->ResetCountDown();
        gameplayUI.EnableDragRace();
    } else {
        showObjective();
    }

    if (roadPooling) {
        // Set before the road objects are created, so that they are made with the stage already
        // known.
        roadPooling->stageType = currentStageType;
        roadPooling->CreateRoadObjects();
    }
    if (const auto stopwatch = TimeDebugger::instance) {
        stopwatch->StopTimeCalculation();
        stopwatch->ShowElapsedTime();
    }
}

// Connects the buttons in two ways: most send a name to ButtonClicked, while the gear, rating and
// objective buttons call their action directly. A button that the scene lacks is skipped.
void PellionGameManager::wireButtons()
{
    const auto wire = [this](Ref<ui::Button> button, std::function<void()> action) {
        if (button)
            button->onClick.add(*this, std::move(action));
    };
    // The handler keeps the bare pointer to the name, so pass string literals, which live as long
    // as the program.
    const auto route = [&](Ref<ui::Button> button, const char* name) {
        wire(button, [this, name] { ButtonClicked(name); });
    };

    route(gameplayUI.levelCompleteNextButton, "Next");
    route(gameplayUI.pauseButton, "Pause");
    route(gameplayUI.resumeButton, "Resume");
    route(gameplayUI.levelFailedHome, "LFHome");
    route(gameplayUI.pauseHomeButton, "Home");
    for (const auto& button : gameplayUI.restartButtons)
        route(button, "Restart");
    route(gameplayUI.reviveWithCoinsButton, "ReviveCoins");
    route(gameplayUI.reviveWithVideoButton, "ReviveVideo");
    route(gameplayUI.reviveNoButton, "ReviveNo");
    route(gameplayUI.rewardOKButton, "RewardOK");

    // playerCar is read at the click and not here, so the car may be set after the wiring.
    wire(gameplayUI.shiftUpButton, [this] { playerCar->gearUp(); });
    wire(gameplayUI.shiftDownButton, [this] { playerCar->gearDown(); });
    wire(gameplayUI.rateYes, [this] { RateUs(true); });
    wire(gameplayUI.rateNo, [this] { RateUs(false); });
    wire(gameplayUI.objectiveOkButton, [this] { acceptObjective(); });
}

// Clears what the last ride left in the game manager, then takes over the chosen level, mode and
// stage.
void PellionGameManager::takeLevel()
{
    const auto game = GlobalGameManager::Instance();
    game->ResetMissionProgress();
    game->isLevelCompleted = false;
    game->isLevelFailed = false;

    levelDetailsCopy.levelDetails = game->levelDetails;
    // The ride works on a duplicate, so changes made through levelDetails stay out of the game
    // manager's level.
    levelDetails = levelDetailsCopy.duplicate().levelDetails;
    selectedMode = game->globalGameData.selectedGameMode;
    const bool isRace = selectedMode == SelectedMainModeType::DRAGRACE;
    // A drag race brings its own stage; the other modes use the selected environment.
    currentStageType = isRace ? game->globalGameData.dragRaceData.dragRaceStage : game->GetSelectedEnvironment();
    gameplayUI.levelNumberText->text = fmt::format("Level - {}", CurrentLevel());

    isPickupsMission = levelDetails->IsPickupMission();
    if (isPickupsMission && gameplayUI.pickupParentUI) {
        // Points into the game manager's level and not into the duplicate. It is set only if the
        // scene has the panel, which is why UpdatePickupUI tests it.
        pickupMission = {game->levelDetails, game->levelDetails->GetPickupMission()};
        gameplayUI.pickupParentUI->show();
        showBadges(pickupMission->currentProgress);
    }
}

// The two codes are stored first because reportLevelEvent builds its name from them, here and at
// the end of the ride. A drag race sends one event with the opponent's index and none for the
// level.
void PellionGameManager::reportStart()
{
    gameModestring = analyticsCode(selectedMode);
    envModestring = analyticsCode(currentStageType);

    if (selectedMode == SelectedMainModeType::DRAGRACE) {
        const int opponent = globalProgress().selectedOpponentBikeIndex;
        YalAnalyticsManager::reportGeneralEvent(fmt::format("DR_{}1_ST", opponent));
        return;
    }
    reportLevelEvent("ST");
    YalAnalyticsManager::reportGeneralEvent(fmt::format("MD_{}_ST", nameOf(levelDetails->wayType)));
}

// Mode value 0, stage value 0, level 5 and the suffix "ST" give "CRM_HWLVL_5_ST".
void PellionGameManager::reportLevelEvent(std::string_view suffix) const
{
    YalAnalyticsManager::reportGeneralEvent(
        fmt::format("{}_{}LVL_{}_{}", gameModestring, envModestring, CurrentLevel(), suffix));
}

void PellionGameManager::placeFinishAndCheckpoints()
{
    // Emptied before the early return, so a ride without a finish line has no checkpoints in the
    // list.
    stageDataClass.checkPointTransformsList.clear();
    // Only a career level whose first mission is FINISHLINE gets a finish; the mission's place in
    // the list counts. The test for an empty list must come before front().
    const auto& missions = levelDetails->totalMissions;
    if (selectedMode != SelectedMainModeType::CAREER || missions.empty() ||
        missions.front().missionObjectiveType != MissionObjectiveType::FINISHLINE)
        return;

    // Copies the template's origin at the template's own x and y, moves it along z and puts it
    // under this manager's object.
    const auto placeCopy = [this](const SceneObject& model, float z, Quat rotation) -> SceneObject& {
        return instantiate(model.origin(), {model.position().x, model.position().y, z}, rotation, object());
    };
    const float length = levelDetails->finishPointDistance;
    placeCopy(*stageDataClass.finishPointTransform, length, stageDataClass.finishPointTransform->rotation());

    // The checkpoints split the way into equal parts, with the finish closing the last one: 1000
    // metres and 4 checkpoints give 200, so they stand at 200, 400, 600 and 800. The added 1 also
    // keeps the divisor above zero when there are none.
    const float spacing = length / static_cast<float>(levelDetails->totalCheckPoints + 1);
    for (int i = 1; i <= levelDetails->totalCheckPoints; ++i) {
        const float z = spacing * static_cast<float>(i);
        stageDataClass.checkPointTransformsList.push_back(
            placeCopy(*stageDataClass.checkPointToInstantiate, z, fromEuler(Vec3(0))));
    }
}

// Only time trial and endless rides get a text from here. The panel opens in each mode that comes
// this way, and time stands still until acceptObjective.
void PellionGameManager::showObjective()
{
    const auto announce = [this](const char* objective) {
        gameplayUI.objectiveText->text = objective;
        gameplayUI.objectiveText->object().parent()->show();
    };
    if (selectedMode == SelectedMainModeType::TIMETRIAL) {
        announce("REACH AS FAR AS YOU CAN IN GIVEN TIME");
        gameplayUI.timerUI->show();
    } else if (selectedMode == SelectedMainModeType::ENDLESS) {
        announce("REACH AS FAR AS YOU CAN");
    }
    gameplayUI.objectivePanel->show();
    Time::setScale(0);
}

// Undoes the stop made by showObjective and sets the start scene going. The animator is optional.
void PellionGameManager::acceptObjective()
{
    gameplayUI.objectivePanel->hide();
    Time::setScale(1);
    setAllActive({gameplayUI.startingGirlRightHandIK}, true);
    if (gameplayUI.startPointAnimator)
        gameplayUI.startPointAnimator->setEnabled(true);
}

}  // namespace pellion
