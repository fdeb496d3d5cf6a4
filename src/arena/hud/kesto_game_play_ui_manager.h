#pragma once

#include "arena/hud/banter.h"
#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The arena's HUD and the panels that interrupt a match. What follows its end is in match_end_panels.cpp.
class KestoGamePlayUIManager final : public Behaviour {
public:
    static inline Ref<KestoGamePlayUIManager> instance;

    Ref<SceneObject> playHud;  // the readings and controls, which go when the match ends
    Ref<ui::Text> playerScore;
    Ref<ui::Text> aiScore;
    Ref<ui::Text> leftFlag;  // goals that the player still needs
    Ref<ui::Text> livesText;
    Ref<ui::Image> enemyThumb;
    Ref<SceneObject> skipTutorialButton;
    Ref<SceneObject> nitroOfferButton;
    float lowNitro = 20;  // below this the offer shows, if the store has nitro to refill the bike from

    Ref<SceneObject> pausePanel;
    Ref<SceneObject> livesPanel;
    Ref<SceneObject> nitroPanel;
    Ref<SceneObject> rateUsPanel;
    Ref<SceneObject> gameSuccessPanel;  // ends lost matches too
    Ref<SceneObject> gameFailPanel;     // nothing shows it
    Ref<SceneObject> xplevelPopup;
    Ref<ui::Text> XpLevelText;
    Ref<SceneObject> VehiclePopup;
    Ref<SceneObject> Sparkles;

    // What the rivals say after the player has lost, and after a win. No screen shows them.
    std::vector<std::string> bossBanter = banter::bossGloats();
    std::vector<std::string> characterBanter = banter::riderGloats();
    std::vector<std::string> bossBanterSuccess = banter::bossExcuses();
    std::vector<std::string> characterBanterSuccess = banter::riderExcuses();

    int isVehicleShowing = 0;  // the success screen's step: 1 the XP popup, 2 the new bike, else the results
    bool skipTutorialPressed = false;
    float timeCounter = 0;  // seconds since `startUI`

    void startUI();

    // During a match

    bool isPaused() const { return pausePanel->isActive(); }
    void pauseButtonPressed();
    void pauseResumePressed();
    void pauseRestartButtonPressed();
    void pauseHomeButtonPressed();
    void SettingPanelOn() const;
    void relocatePressed() const;
    void skipPressedTutorial() { skipTutorialPressed = true; }

    /// The revive offer; without a video to offer, the lost end.
    void showGetLivesPanel();
    void getLivesOkPressed();
    /// The bike goes on with no lives.
    void getLivesNoPressedPressed();

    void OnNosAdsButtonPressed();
    void YesNosAdsPressed();
    void NoNosAdsPressed();

    // After it

    /// Only the first call counts.
    void showGameOverPanel(bool isSuccess);
    bool checkAndShowRatePanel() const;
    void rateUsYesPressed();
    void rateUsNoPressed();
    /// Pays the match and counts up its results.
    void showLevelEndBanterPanel(bool isSuccess);
    void SetUpdateTheLevel();

    /// Steps through the popups, and leaves for the menu after the last.
    void successHomeButtonPressed();
    void OnNextButtonSuccessScreen();
    void successRestartButtonPressed();
    void successGiftPressed() const;
    void failedHomeButtonPressed();
    void failedRestartButtonPressed();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    Routine keepReadingsCurrent();
    void showReadings();
    void setPaused(bool paused);
    void resumeUnlessPaused() const;
    void answerReviveOffer();
    Routine watchNitroVideo();

    void answerGameOver(bool isSuccess);
    void leaveEndPanel(SceneObject& panel, std::string scene);

    bool isOver_ = false;
    bool awaitsNitro_ = false;
};

}  // namespace pellion
