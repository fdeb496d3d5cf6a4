#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class KestoPlayerScript;
class MiniMap;
struct LevelModelController;

/// Keeps the rules of an arena match: its start, what follows a catch, a drop and a goal, its end and its pay.
/// The first match on a device begins with a walkthrough, which is in tutorial_walkthrough.cpp.
class KestoGameManager final : public Behaviour {
public:
    static inline Ref<KestoGameManager> instance;

    int minNumberOfEnemies = 0;  // each start adds the level's riders
    Ref<MiniMap> miniMap;
    // The walkthrough points these out. Each has a hidden designer tween under it, which is its highlight.
    Ref<SceneObject> livesTransform;
    Ref<SceneObject> ownGoalsTransform;
    Ref<SceneObject> aiGoalsTransform;
    Ref<SceneObject> nitroButtonTransform;
    Ref<SceneObject> jumpButtonTransform;
    Ref<SceneObject> cameraButtonTransform;

    Ref<SceneObject> player;  // the bike
    LevelModelController* levelModelController = nullptr;

    bool isGameOver = false;  // by score; see `hasEnded`
    bool isSuccess = false;
    int playerScore = 0;
    int aiScore = 0;
    int maxScore = 0;

    // What the pay is worked out from.
    int positionScore = 0;  // coins for the result
    int XpScore = 0;        // XP for the result
    int enemiesKilled = 0;
    int flagCaptured = 0;

    // Nothing reads these.
    int stuntsDone = 0;
    int driftsDone = 0;
    int livesUsed = 0;

    /// Over by score or for want of lives. Nobody dies after that.
    bool hasEnded() const { return isGameOver || isClosed_; }
    /// Stops the match and its walkthrough. Unless it is over by score, it then pays nothing.
    void close();

    KestoPlayerScript& playerScript() const;
    void pointArrowAt(Ref<SceneObject> target) const;

    // The start

    void startLevel();
    void levelStartMessage();

    // Play

    void flagCaught(bool isPlayer);
    void flagDropped(bool isPlayer);
    void goalCaught(bool isPlayer);
    void playerDeadLostAllLives();

    // The end

    void checkWinningCondition();
    /// Names the winner, at once.
    void playGameOverSoundAfterDelay() const;
    /// Credits a match that is over by score, once.
    void UpdateScoresAndXP();

    // The walkthrough

    Routine showFlagMessageWithDelay();
    Routine spawnAiAndShowMessageForTutorial();
    Routine showTutorialLevelEndMechanics();
    Routine showUITutorial();
    void TurnOffAllUI();
    void completeTutorial();

    // A match calls none of these.

    void UpdateXpLevel();
    void loadLevelArena() {}
    void AnEnemyWasKilled() {}

    /// The number under which analytics knows a level.
    static int LevelNoChecking(int section_no, int levelNo);

private:
    void onCreate() override;
    void onDisable() override;

    int analyticsLevelNumber() const;
    void showObjective();
    void releaseBike() const;
    void decide(bool isWon);
    void recordWin() const;

    /// A panel that waits for the player, whichever button answers it.
    void brief(std::string_view panel, std::string heading, std::string content, std::function<void()> next);
    static void freeze();
    static void resume();

    void showMission();
    void praiseCatch();
    void releaseTutorialRider();

    bool isClosed_ = false;
    bool isPaid_ = false;
};

}  // namespace pellion
