#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

class ArenaSelectionPanelHandler;
class AudioSource;
class DesignerTween;
class GaragePanelHandler;
class MainMenuPanelHandler;
class MatHandler;
class SectionPanelHandler;
class SkinPanelHandler;
class TutorialUIManager;

/// Also the panel's index in `allPanels`.
enum class PanelType { mainPanel, garagePanel, arenaPanel, tutorialPanel, sectionPanel };

/// Runs the panel menu: shows one panel at a time, dresses the showcase behind it, and starts a match.
class MainMenuUIHandler final : public Behaviour {
public:
    static inline Ref<MainMenuUIHandler> instance;

    std::vector<Ref<SceneObject>> allPanels;
    Ref<SceneObject> SkinPanel;  // shown with the garage
    Ref<MainMenuPanelHandler> mainMenuPanel;
    Ref<GaragePanelHandler> garagePanel;
    Ref<SkinPanelHandler> skinPanelHandler;
    Ref<ArenaSelectionPanelHandler> arenaSelectionPanel;
    Ref<TutorialUIManager> tutorialPanel;
    Ref<SectionPanelHandler> sectionPanelHandler;

    // The showcase. Each bike and rider carries a `MatHandler`.
    std::vector<Ref<SceneObject>> allBikes;
    std::vector<Ref<SceneObject>> allRiders;
    Ref<SceneObject> plate;
    Ref<DesignerTween> cameraAnim;  // from the main view to the garage's

    // What draws the eye to the garage button and to the arena button.
    Ref<SceneObject> carsAttentionGraphics;
    Ref<SceneObject> arenaAttentionGraphics;
    Ref<DesignerTween> carButtonAnim;
    Ref<DesignerTween> arenaButtonAnim;

    Ref<AudioSource> ButtonAS;
    Ref<SceneObject> tha;

    PanelType currentPanel = PanelType::mainPanel;
    Ref<MatHandler> CurrentBike;
    Ref<MatHandler> CurrentPlayer;
    bool isGamePlay = false;  // the garage was opened on the way to a match
    bool carSelectPressed = false;
    bool arenaSelectPressed = false;
    bool garageClick = false;

    /// Clears away what the last panel left, sets the showcase and the camera, and switches to the panel.
    void openPanel(PanelType panelType);
    /// Only the switch.
    void turnOffAllPanelsAndTurnOn(PanelType panelType);
    void navigateBack();
    void StartGame();
    void ShowSetting();
    /// Starts a match on the selected level.
    void loadGamePlay();

    /// -1 hides every bike and the plate.
    void setBikeActive(int bikeIndex);
    void setAppropriateRiderEnabled(int PlayerIndex);
    // These put a skin on the bike or rider that is shown.
    void SetBikeMat(int BikeIndex, int MatIndex);
    void SetPlayerMat(int PlayerIndex, int MatIndex);

    Routine showCarGraphic(int time);
    Routine showTrackGraphic(int time);
    void stopCarButtonAnimation();
    void stopArenaButtonAnimation() {}

    // For developers.
    void TestLevelXp();
    void TestCoins();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void showEquippedItems();
    void enter(PanelType panelType);
};

}  // namespace pellion
