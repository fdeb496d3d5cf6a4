#pragma once

#include "engine/scene/scene_object.h"

namespace pellion {

class Behaviour;
class Camera;

namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui

/// The highway menu's screens and widgets.
struct MainMenuUI {
    std::vector<Ref<SceneObject>> objectsToDisableBeforeXPUI;
    std::vector<Ref<SceneObject>> objectsToEnableOnGameStart;
    Ref<SceneObject> tapImage;

    Ref<SceneObject> garageManager;  // the garage screen
    Ref<SceneObject> mainMenu;
    Ref<SceneObject> xpLevelManager;  // the XP screen, which shows a ride's results
    Ref<SceneObject> garageObject;    // the 3D stage with the bike
    Ref<SceneObject> mainMenuUICanvas;
    Ref<SceneObject> touchPad;
    Ref<SceneObject> shopPanel;
    Ref<SceneObject> mainModeSelection;
    Ref<SceneObject> environmentSelection;
    Ref<SceneObject> modeSelection;  // the way screen
    Ref<SceneObject> levelSelection;
    Ref<SceneObject> ladderModeSelection;
    Ref<SceneObject> dailyRewardCanvas;
    Ref<SceneObject> emptyPanel;  // covers everything while a ride loads

    Ref<ui::Button> mainMenuPlayButton;
    Ref<ui::Button> garageButton;
    Ref<ui::Button> garageBackButton;
    Ref<ui::Button> garageNextButton;
    Ref<ui::Button> levelBackButton;
    Ref<ui::Button> levelNextButton;
    Ref<ui::Button> closeShopButton;
    Ref<ui::Button> moreAppsButton;
    Ref<ui::Button> rateUsButton;
    Ref<ui::Button> envBackButton;
    Ref<ui::Button> envNextButton;
    Ref<ui::Button> modeBackButton;
    Ref<ui::Button> modeNextButton;
    Ref<ui::Button> btnDailyRewards;
    Ref<ui::Button> mainModeNextButton;
    Ref<ui::Button> mainModeBackButton;
    Ref<ui::Button> ladderModeNextButton;
    Ref<ui::Button> ladderModeBackButton;
    std::vector<Ref<ui::Button>> moreAppButtons;

    Ref<ui::Text> coinText;
    Ref<ui::Image> xpLevelImageFill;

    Ref<Camera> bikeRenderCamera;
    Ref<Camera> garageCamera;
    Ref<SceneObject> mainGarageCamera;    // moves between the main view and the garage view
    Ref<SceneObject> garageCameraTarget;  // the pose of the garage view

    std::vector<Ref<ui::Canvas>> overlayCanvasList;
    Ref<SceneObject> cpIcon;
    Ref<Behaviour> dailyRewardsInterface;
};

}  // namespace pellion
