/*
 * Gathers references to the gameplay scene's panels, texts, buttons and helpers in one struct, so
 * that the ride's behaviours reach the same objects. Beyond the data there are only small methods
 * that show, hide or trigger groups of it. `PellionGameManager` holds the struct as `gameplayUI`
 * and switches the panels from its buttons and timers; `LevelCompleteAfterCutscene` reaches the
 * fade image through it.
 */
#pragma once

#include "core/enumerations.h"
#include "engine/scene/scene_object.h"

namespace pellion {

// Only named here. A source file that calls into one of these includes its header, as
// gameplay_ui.cpp does for the animator, the image and the text.
class Animator;
class Camera;
class DesignerTween;
class FlareBatch;
class MV_TrafficPooling;
class ObjectPool;
class RewardUIObject;
class VehicleUIButton;

namespace ui {
class Button;
class Canvas;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui

/// The parts of the gameplay scene that a ride's behaviours share. The run manager owns it.
struct GameplayUI {
    Ref<ui::Canvas> gameplayCanvas;
    Ref<ui::Text> objectiveText;
    Ref<SceneObject> gameplayUIParent;  // the readings and the pause button
    Ref<SceneObject> levelCompletePanel;
    Ref<SceneObject> levelFailedPanel;
    Ref<SceneObject> objectivePanel;
    // Turning the rating down swaps this panel for `newBikeUnlockedPanel`; agreeing leaves it up
    // and opens a link.
    Ref<SceneObject> rateusPanel;
    Ref<SceneObject> inGameMissionsUI;
    // Shown together with `gameplayUIParent` and `inGameMissionsUI`, 4.5 seconds after the manager
    // starts.
    Ref<SceneObject> gameplayControls;
    Ref<SceneObject> overTakesUI;
    Ref<SceneObject> distanceUI;
    Ref<SceneObject> progressUI;
    Ref<SceneObject> highSpeedUI;
    Ref<SceneObject> brokenGlassImage;
    Ref<SceneObject> revivePanel;
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> adPanel;
    Ref<SceneObject> doubleCoinsUI;
    Ref<SceneObject> starParticles;
    Ref<SceneObject> sirenUI;
    Ref<SceneObject> speedLinesObject;
    Ref<SceneObject> fadeImage;
    Ref<SceneObject> levelCompleteFadeImage;  // over the fade, for the last second of a won ride
    Ref<SceneObject> newBikeUnlockedPanel;
    Ref<SceneObject> confettiParticles;
    Ref<SceneObject> pickupParentUI;

    // The start, and the drag race
    std::vector<Ref<SceneObject>> uiToEnableOnObjectiveOK;
    // Its OK button hides it and hands over the win.
    Ref<SceneObject> rewardPanel;
    Ref<SceneObject> startingGirlRightHandIK;
    Ref<SceneObject> timerUI;
    std::vector<Ref<SceneObject>> ObjectsToDisableBeforeDragRace;
    std::vector<Ref<SceneObject>> ObjectsToEnableBeforeDragRace;
    Ref<SceneObject> dragRacingObject;
    std::vector<Ref<FlareBatch>> flareBatchCams;

    Ref<ui::Text> countDownText;
    Ref<ui::Text> notificationText;  // shown at a checkpoint; hides itself again
    Ref<ui::Text> levelCompletionText;
    Ref<ui::Text> levelScoreText;
    Ref<ui::Text> totalDistanceText;
    Ref<ui::Text> closeOverTakesText;
    Ref<ui::Text> highSpeedText;
    Ref<ui::Text> oppositeDirectionText;
    Ref<ui::Text> missionAccomplishedText;
    Ref<ui::Text> totalDistanceRewardText;
    Ref<ui::Text> closeOverTakesRewardText;
    Ref<ui::Text> highSpeedRewardText;
    Ref<ui::Text> oppositeDirectionRewardText;
    Ref<ui::Text> missionAccomplishedRewardText;
    Ref<ui::Text> totalCoinsRewardText;
    Ref<ui::Text> inGameScoreText;
    Ref<ui::Text> inGameHighSpeedText;
    Ref<ui::Text> reviveText;
    Ref<ui::Text> adText;
    Ref<ui::Text> overTakeText;
    Ref<ui::Text> distanceText;
    Ref<ui::Text> remainingLivesText;
    Ref<ui::Text> pickupText;
    Ref<ui::Text> levelNumberText;
    // May be left empty: a reward's controls are then shown without the announcement.
    Ref<ui::Text> rewardText;
    Ref<ui::Text> coinsText;

    Ref<ui::Button> wheelieButton;
    Ref<ui::Button> levelCompleteNextButton;
    Ref<ui::Button> levelFailedHome;
    Ref<ui::Button> pauseHomeButton;
    Ref<ui::Button> pauseButton;
    Ref<ui::Button> resumeButton;
    std::vector<Ref<ui::Button>> restartButtons;
    Ref<ui::Button> reviveWithCoinsButton;
    Ref<ui::Button> reviveWithVideoButton;
    Ref<ui::Button> reviveNoButton;
    Ref<ui::Button> objectiveOkButton;
    Ref<ui::Button> rateYes;
    Ref<ui::Button> rateNo;
    Ref<ui::Button> rewardOKButton;
    Ref<ui::Button> shiftUpButton;
    Ref<ui::Button> shiftDownButton;
    // `NosPressed` also writes this button's pressed state, both on and off.
    Ref<VehicleUIButton> gasButton;
    Ref<ui::Toggle> sirenToggle;

    Ref<ui::Slider> missionProgressSlider;
    Ref<ui::Slider> checkPointSliderToInstantitate;  // the root of a template
    // Has to be set, because `DisableAllGameplayUI` asks it for the object to hide.
    Ref<ui::Image> healthImage;
    Ref<ui::Image> reviveFillImage;
    Ref<ui::Image> rewardImage;

    Ref<Camera> mvCamera;
    Ref<Camera> shakyCamera;
    Ref<ObjectPool> spawnPool;
    Ref<MV_TrafficPooling> trafficPooling;
    // Optional. When set, it needs a trigger named "crash".
    Ref<Animator> healthAnimator;
    Ref<Animator> startPointAnimator;
    Ref<DesignerTween> coinsTextAnimation;
    // The order doesn't matter for showing a reward, as entries are found by `rewardType`.
    std::vector<Ref<RewardUIObject>> allRewardUIList;

    // These methods can be const because they change the objects behind the references, not the
    // struct itself.
    void EnableHealthAnimation() const;
    void DisableAllGameplayUI() const;
    /// Announces a reward and shows the controls that it brings.
    void EnableRewardUI(RewardType type) const;
    void EnableDragRace() const;
};

}  // namespace pellion
