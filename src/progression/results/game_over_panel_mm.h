#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The menu's tally of the last ride: counts up its lines, then shows its buttons and offers to double the coins.
class GameOverPanelMM final : public Behaviour {
public:
    float waitBeforeEveryTransition = 1;  // seconds for each line

    Ref<ui::Text> titleText;
    Ref<ui::Text> distanceText;  // the first child of these three is shown when their line is done
    Ref<ui::Text> coinsText;     // its object carries the tween of a doubling
    Ref<ui::Text> scoreText;
    Ref<ui::Text> bestDistance;
    Ref<ui::Text> bestScore;  // optional
    Ref<ui::Button> restart;
    Ref<ui::Button> home;
    Ref<ui::Button> doubleCoinsButton;
    Ref<SceneObject> doubleCoinsParent;
    Ref<SceneObject> gameOverPanel;  // its animator is switched off when the lines are done
    Ref<SceneObject> panelButtons;

    // Nothing reads these yet.
    Ref<ui::Button> closeDoubleCoinsUIButton;
    Ref<ui::Image> doubleCoinsFillImage;
    Ref<ui::Text> doubleCoinsText;
    Ref<SceneObject> fireworkParticles;

    // The ride's totals, from the first frame.
    float distanceTravelled = 0;  // km
    float scoreCollected = 0;
    int coinsCollected = 0;

    void WatchVideo();
    /// Pays the ride's coins a second time, but never a third.
    void DoubleTheCoins();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    Routine tally();
    Routine countLine(Ref<ui::Text> line, std::string to);
    void showBestDistance();
    void goHome();

    bool hasDoubled_ = false;
};

}  // namespace pellion
