// The match manager's walkthrough: catch a flag alone, score it with one rider about, then a tour of the HUD.
#include "arena/ai/kesto_ai_manager.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/player/kesto_player_script.h"
#include "core/global_game_manager.h"
#include "core/messages/yal_messaging_system.h"
#include "engine/tween/designer_tween.h"

namespace pellion {
namespace {

struct TourStep {
    std::vector<Ref<SceneObject>> highlighted;
    const char* words = nullptr;  // none makes it a short rest
};

// The tweens are hidden while off, so the search must include hidden objects. Each element needs
// one under it; an empty list does nothing, which is how a rest step passes through.
void setHighlights(const std::vector<Ref<SceneObject>>& elements, bool on)
{
    for (const auto& element : elements)
        element->getInChildren<DesignerTween>(Search::IncludeHidden)->object().setActive(on);
}

}  // namespace

// First link of a chain in which a panel's answer leads to the next step; the player's catch and
// goal carry it on through flagCaught and goalCaught.
void KestoGameManager::showMission()
{
    freeze();
    brief("EdgeMessageCenter", "MISSION", "Your objective is to capture flags and score them in the goal post.",
          [this] {
              resume();
              releaseBike();
              start(showFlagMessageWithDelay());
          });
}

Routine KestoGameManager::showFlagMessageWithDelay()
{
    co_await seconds(5);
    freeze();
    brief("EdgeMessageCenterFlag", "TUTORIAL", "A Flag has spawned, go capture it.", [this] {
        resume();
        KestoFlagManager::instance->spawnFlag(false);
        // Ends the hiding that startLevel began, now that there is a flag to find.
        playerScript().arrow->object().show();
    });
}

// Does not freeze time, so the bike keeps riding while the panel is up.
void KestoGameManager::praiseCatch()
{
    brief("EdgeMessageCenter", "MISSION", "Good Job !\n You Caught The Flag!",
          [this] { start(spawnAiAndShowMessageForTutorial()); });
}

Routine KestoGameManager::spawnAiAndShowMessageForTutorial()
{
    co_await seconds(2);
    freeze();
    brief("EdgeMessageCenterGoal", "TUTORIAL", "Score the flag in the goal.", [this] {
        resume();
        releaseTutorialRider();
    });
}

void KestoGameManager::releaseTutorialRider()
{
    // After a fall the player catches the flag again and comes back here, and one rider is still enough.
    if (!KestoAiManager::instance->getRandomAi())
        KestoAiManager::instance->spawnAiForLevel(minNumberOfEnemies);
    // The bike can fall during the wait and lose the flag. The goal then stays away until the next
    // catch leads back here through praiseCatch.
    if (playerScript().isFlagCarrier) {
        KestoGoalManager::instance->spawnRandomGoal();
        pointArrowAt(KestoGoalManager::instance->currentGoal);
    }
}

Routine KestoGameManager::showTutorialLevelEndMechanics()
{
    co_await seconds(2);
    freeze();
    brief("EdgeMessageCenter", "MISSION", "Good Job !\n You Scored , Hurray!", [this] {
        resume();
        start(showUITutorial());
    });
}

Routine KestoGameManager::showUITutorial()
{
    // The tour opens with one empty step. Five steps with words last 5 seconds each and three
    // rests 1 second each, so an unskipped tour takes 28 seconds.
    std::vector<TourStep> tour(1);
    tour.push_back({{livesTransform}, "This is the total lives you have.\nYou lose a life when you hit enemy trails."});
    tour.push_back({{ownGoalsTransform}, "This is the number of goals you have scored and the total to win."});
    tour.push_back({{aiGoalsTransform}, "This is the number of goals the enemy has scored"});
    tour.push_back({{nitroButtonTransform, jumpButtonTransform},
                    "These are your nitro and jump buttons. Beware you have limited nitro."});
    tour.emplace_back();
    tour.push_back({{cameraButtonTransform}, "You can change your camera angle form here."});
    tour.emplace_back();

    const auto hud = KestoGamePlayUIManager::instance;
    hud->skipTutorialButton->show();
    for (const TourStep& step : tour) {
        setHighlights(step.highlighted, true);
        // Shown for 3 of the step's 5 seconds, so one panel is gone before the next appears.
        if (step.words)
            YalMessagingSystem::instance->showPanel("EdgeMessageTutorial", {}, "TUTORIAL", step.words, 3);
        co_await seconds(step.words ? 5 : 1);
        setHighlights(step.highlighted, false);
        // Checked once a step, after its highlight is off, so a press can take up to 5 seconds to
        // act.
        if (hud->skipTutorialPressed)
            break;
    }
    completeTutorial();
    TurnOffAllUI();
}

// Covers each element of the tour, lit or not, so it does not matter at which step the tour
// stopped.
void KestoGameManager::TurnOffAllUI()
{
    setHighlights({livesTransform, ownGoalsTransform, aiGoalsTransform, nitroButtonTransform, jumpButtonTransform,
                   cameraButtonTransform},
                  false);
}

void KestoGameManager::completeTutorial()
{
    KestoGamePlayUIManager::instance->skipTutorialButton->hide();
    brief("EdgeMessageCenter", "TUTORIAL COMPLETED", "Good Job !\n The Tutorial is completed you may now begin!",
          [this] {
              // startLevel branches on isTutorial, so the tutorial must be ended first. The
              // practice catch and goal are cleared too, or in a match to 3 goals two more would
              // be enough.
              game().tutorialCompleted();
              flagCaptured = 0;
              playerScore = 0;
              startLevel();
          });
}

}  // namespace pellion
