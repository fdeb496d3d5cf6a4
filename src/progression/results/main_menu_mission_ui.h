#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class PauseMissionItem;

namespace ui {
class Button;
}

/// The parts of the XP screen that lead on from a ride. Any of the buttons may be left empty.
struct MMMissionUI {
    Ref<SceneObject> gameOverUI;
    Ref<SceneObject> rateusPanel;
    Ref<SceneObject> bikeAvailablePanel;
    Ref<SceneObject> mainMenu;
    Ref<SceneObject> garage;
    Ref<SceneObject> levelSelectionScreen;
    Ref<ui::Button> afterGameOverContinueButton;
    Ref<ui::Button> gameOverRestartButton;
    Ref<ui::Button> gameOverHomeButton;
    std::vector<Ref<ui::Button>> rateusButtons;
    Ref<ui::Button> rateLaterButton;
    Ref<PauseMissionItem> pauseMissionItem;
};

/// Shows a ride's results on the XP screen, now and then after asking for a rating, and leads on from them.
class MainMenuMissionUI final : public Behaviour {
public:
    MMMissionUI missionUI;
    Ref<SceneObject> xpLevelCam;
    Ref<SceneObject> garageCam;
    float lerpSpeed = 4;
    /// The level that was ridden. Winning the newest one has already moved `currentLevel` past it.
    int riddenLevel = 0;

    /// "RateUS", "RateLater", "RestartAfterGameOver", "HomeButtonAfterGameOver", or "ContinueAfter" with "GameOver",
    /// "XpUpgraded" or "AllLevelsComplete". Other names do nothing.
    void ButtonClicked(std::string_view buttonName);

    /// Shows the results, with the buttons that fit the outcome.
    void ContinueToGameEnd();
    void CloseRateUsAndEnableNextUI();
    /// Starts the level after the ridden one; after the last, opens the choice of environment on the next one.
    void ContinueToNextLevel();
    /// Closes this screen for one of the menu's own, which the caller opens.
    void DisableUI();

    /// Whether the menu XP level has risen an even number of times.
    static bool IsCurrentLevelEven();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void showWaysOn(bool failed);
    void returnToMainMenu();
};

}  // namespace pellion
