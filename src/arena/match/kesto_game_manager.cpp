/*
 * Runs an arena match from the opening panel to the pay. startLevel sets how many goals win and
 * how many riders appear, and the answer to the objective panel releases the bike, the riders and
 * the flag. Catches, drops and goals then come in through flagCaught, flagDropped and goalCaught,
 * which steer the riders and the player's arrow and keep the scores. checkWinningCondition hands a
 * decided match to decide, which fixes the result that UpdateScoresAndXP pays out. hasEnded guards
 * the panel answers and the verdict, so that a finished or closed match does not move on.
 */
#include "arena/match/kesto_game_manager.h"

#include "arena/ai/kesto_ai_manager.h"
#include "arena/announce.h"
#include "arena/flag/kesto_flag_manager.h"
#include "arena/flag/kesto_goal_manager.h"
#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/match/kesto_score_manager.h"
#include "arena/player/kesto_player_script.h"
#include "core/global_game_manager.h"
#include "core/messages/yal_messaging_system.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/physics/rigid_body.h"
#include "kits/indicators/mini_map.h"
#include "menus/widgets/global_gift_manager.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {
namespace {

constexpr int nitroGift = 1;
constexpr int levelsPerSection = 3;  // as analytics counts them

// Read afresh on each call, because completeTutorial ends the tutorial while this scene is still
// running.
bool isTutorial()
{
    return game().isTutorialLevel;
}

// An unknown key falls back to the first level in the map, so the match can still start. An empty
// map throws, since there is no level to refer to.
LevelModelController& selectedLevel()
{
    const auto game = GlobalGameManager::Instance();
    const std::string key = game->gameStateController.getCurrentlySelectedLevel();
    logInfo("Level Index {}", key);
    if (LevelModelController* level = game->levelFactory.getLevelControllerByKey(key))
        return *level;

    auto& levels = game->levelFactory.allLevelModelControllers;
    if (levels.empty())
        throw Fault("There are no arena levels");
    auto& [firstKey, first] = *levels.begin();
    logWarning("There is no arena level \"{}\", so {} is played", key, firstKey);
    return first;
}

}  // namespace

void KestoGameManager::onCreate()
{
    instance = this;
    playerScore = aiScore = maxScore = 0;
    if (const auto sound = SoundManager::Instance())
        sound->playBgSound(sound->arenaBg);
    // MatchSetup reads this pointer for the arena key and startLevel for the targets, so it must
    // be set before either runs.
    levelModelController = &selectedLevel();
}

void KestoGameManager::onDisable()
{
    // A player who quits on the verdict or the rate prompt has still played the match to its end.
    if (!isGameOver || isPaid_ || !KestoScoreManager::instance)
        return;
    UpdateScoresAndXP();
}

// Needs player to be set, which MatchSetup does before it calls startLevel.
KestoPlayerScript& KestoGameManager::playerScript() const
{
    return *player->get<KestoPlayerScript>();
}

// Changes the target alone; an arrow that startLevel hid for the tutorial stays hidden until the
// flag panel is answered.
void KestoGameManager::pointArrowAt(Ref<SceneObject> target) const
{
    playerScript().arrow->target = target;
}

// The start

void KestoGameManager::startLevel()
{
    if (isTutorial()) {
        maxScore = 1;
        minNumberOfEnemies = 1;
        playerScript().arrow->object().hide();
    } else {
        maxScore = levelModelController->getMaxScore();
        minNumberOfEnemies += levelModelController->getAiNumber();
    }
    YalAnalyticsManager::reportGeneralEvent("QV_LS_" + toText(analyticsLevelNumber()));
    levelStartMessage();
    miniMap->target = player;
}

void KestoGameManager::levelStartMessage()
{
    if (isTutorial()) {
        showMission();
        return;
    }
    // The gift manager outlives the scene, and the callback with it.
    GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(nitroGift, false,
                                                             [self = Ref<KestoGameManager>(*this)](bool) {
                                                                 if (self)
                                                                     self->showObjective();
                                                             });
}

void KestoGameManager::showObjective()
{
    // The gift may finish after the match was closed, and then no panel should open and time
    // should not stop.
    if (hasEnded())
        return;
    freeze();
    brief("EdgeMessageCenterObjective", "Enemy : " + toText(minNumberOfEnemies), "FLAG :" + toText(maxScore), [this] {
        resume();
        releaseBike();
        KestoAiManager::instance->spawnAiForLevel(minNumberOfEnemies);
        KestoFlagManager::instance->spawnFlag(true);
    });
}

void KestoGameManager::releaseBike() const
{
    playerScript().relocatePlayer();
    playerScript().rb->isKinematic = false;
}

// Play

void KestoGameManager::flagCaught(bool isPlayer)
{
    // The walkthrough places the goal for the player's catch itself, once it has explained it.
    const bool isTaught = isPlayer && isTutorial();
    // The goal has to be there before the arrow is pointed at currentGoal further down.
    if (!isTaught)
        KestoGoalManager::instance->spawnRandomGoal();

    KestoAiManager& riders = *KestoAiManager::instance;
    if (!isPlayer) {
        announce(AudioClipName::AICaughtFlag);
        riders.setAllAiToState(AIState::Waypoints, false);
        if (const auto carrier = riders.getVehicleWithFlag())
            pointArrowAt(carrier->object());
        return;
    }

    announce(AudioClipName::PlayerCaughtFlag);
    ++flagCaptured;
    if (isTaught) {
        praiseCatch();
        return;
    }
    riders.setAllAiToState(AIState::ChasingPlayer, false);
    pointArrowAt(KestoGoalManager::instance->currentGoal);
}

void KestoGameManager::flagDropped(bool)
{
    pointArrowAt(KestoFlagManager::instance->currentFlag);
}

void KestoGameManager::goalCaught(bool isPlayer)
{
    announce(isPlayer ? AudioClipName::PlayerScored : AudioClipName::AIScored);
    ++(isPlayer ? playerScore : aiScore);
    // The player's tutorial goal leaves here without a winning check. With maxScore at 1 the check
    // would end the match, and brief would then drop the rest of the walkthrough.
    if (isPlayer && isTutorial()) {
        start(showTutorialLevelEndMechanics());
        return;
    }

    KestoAiManager::instance->WaitForReset();
    KestoFlagManager::instance->goalScoredDestroyFlag();
    KestoFlagManager::instance->spawnFlag(true);
    checkWinningCondition();
}

void KestoGameManager::playerDeadLostAllLives()
{
    if (hasEnded())
        return;
    YalAnalyticsManager::reportGeneralEvent("QV_Player_Died");
    KestoGamePlayUIManager::instance->showGetLivesPanel();
}

// The end

void KestoGameManager::checkWinningCondition()
{
    logInfo("Checking for winnning condition:");
    if (hasEnded())
        return;
    isSuccess = false;
    if (aiScore >= maxScore)
        decide(false);
    else if (playerScore >= maxScore)
        decide(true);
}

void KestoGameManager::decide(bool isWon)
{
    // Set first, so that from here on hasEnded stops further verdicts, deaths and panel answers.
    isGameOver = true;
    isSuccess = isWon;
    logInfo("The match is over: isGameOver {}, isSuccess {}", isGameOver, isSuccess);

    // A loss pays a tenth, with the fraction dropped: a level reward of 95 gives 95 coins for a
    // win and 9 for a loss.
    const int divisor = isWon ? 1 : 10;
    positionScore = levelModelController->getLevelReward() / divisor;
    XpScore = levelModelController->getXpReward() / divisor;
    if (isWon)
        recordWin();

    YalAnalyticsManager::reportGeneralEvent("QV_LC" + toText(analyticsLevelNumber()) + (isWon ? " _S" : " _F"));
    playGameOverSoundAfterDelay();
    KestoGamePlayUIManager::instance->showGameOverPanel(isSuccess);
}

void KestoGameManager::recordWin() const
{
    levelModelController->winThisLevel();
    LevelFactory& levels = game().levelFactory;
    // The key of the level to unlock may match no level; the win is then recorded and nothing is
    // unlocked.
    if (LevelModelController* next = levels.getLevelControllerByKey(levelModelController->getLevelToUnlock()))
        next->unlockThisLevel();
}

void KestoGameManager::close()
{
    // Setting the flag also disarms an open panel from brief, whose answer checks hasEnded;
    // stopping the routines ends the walkthrough's waits.
    isClosed_ = true;
    stopAllRoutines();
}

void KestoGameManager::UpdateScoresAndXP()
{
    if (!isGameOver)
        return;
    KestoScoreManager& scores = *KestoScoreManager::instance;
    scores.calculateScores();
    // The exchange sets the flag and returns its old value: the first call gets false and pays,
    // while later calls get true and stop with just the breakdowns refreshed.
    if (std::exchange(isPaid_, true))
        return;
    GameStateController& state = profile();
    state.addToCoins(scores.endGameScore.totalScore);
    state.addToCurrentXP(scores.endGameXP.totalScore);
    // The results announce a level that this pay reaches from the levels before and after it; the next match's
    // level check, which runs before its own pay, should not announce it a second time.
    state.isXpLevelUpgraded();
    state.saveGameState();
}

void KestoGameManager::UpdateXpLevel()
{
    XpScore = levelModelController->getXpReward();
    profile().addToCurrentXP(XpScore);
    KestoGamePlayUIManager::instance->showLevelEndBanterPanel(true);
}

// Tests the scores in the same order as checkWinningCondition, so the voice and isSuccess agree.
void KestoGameManager::playGameOverSoundAfterDelay() const
{
    if (aiScore >= maxScore)
        announce(AudioClipName::EnemyWon);
    else if (playerScore >= maxScore)
        announce(AudioClipName::PlayerWon);
}

// Shared with the walkthrough

int KestoGameManager::LevelNoChecking(int section_no, int levelNo)
{
    // Section 0, level 0 gives 1, and section 2, level 1 gives 2 * 3 + 1 + 1 = 8.
    return section_no * levelsPerSection + levelNo + 1;
}

int KestoGameManager::analyticsLevelNumber() const
{
    // A section number that does not parse counts as section 0.
    const int section = parseInt(levelModelController->getSectionNumber()).value_or(0);
    const int number = LevelNoChecking(section, levelModelController->getLevelNumber());
    logInfo("AnalticsLevelNo:{}", number);
    return number;
}

void KestoGameManager::brief(std::string_view panel, std::string heading, std::string content,
                             std::function<void()> next)
{
    // The match can end while the panel is open. The next step is then dropped, or a late answer
    // could spawn riders into a finished match.
    const auto answer = [this, next = std::move(next)](bool) {
        if (!hasEnded())
            next();
    };
    YalMessagingSystem::instance->showPanel(panel, {}, std::move(heading), std::move(content), -1,
                                            ShowAnimationType::none, answer);
}

void KestoGameManager::freeze()
{
    // Nearly stopped, but not zero: at this scale one second of game time takes 10,000 real
    // seconds.
    Time::setScale(0.0001f);
}

void KestoGameManager::resume()
{
    // Answering a panel must not undo a pause made in the HUD; with no HUD at all, time simply
    // runs again.
    const auto hud = KestoGamePlayUIManager::instance;
    if (!hud || !hud->isPaused())
        Time::setScale(1);
}

}  // namespace pellion
