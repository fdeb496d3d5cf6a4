#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

struct BikeModel;

/// The garage screen's widgets.
struct GarageUI {
    Ref<ui::ToggleGroup> upgradesToggleGroup;
    Ref<SceneObject> bikeLockedDetails;
    Ref<SceneObject> bikeStatsPanel;
    Ref<SceneObject> bikesScrollContent;  // the bike buttons go in here
    Ref<SceneObject> revealCamera;        // its designer tween "0" shows off a new bike
    Ref<SceneObject> xpLevelRequiredObject;
    Ref<SceneObject> overlayImage;  // shown at a reveal; the scene hides it again
    Ref<SceneObject> unlockByDailyRewardsObject;

    Ref<ui::Image> bikeCurrentPowerImage;
    Ref<ui::Image> bikeMaxPowerImage;
    Ref<ui::Image> bikeCurrentHandlingImage;
    Ref<ui::Image> bikeMaxHandlingImage;
    Ref<ui::Image> bikeCurrentBrakingImage;
    Ref<ui::Image> bikeMaxBrakingImage;

    Ref<ui::Button> screenShotButton;  // this and the next are optional
    Ref<ui::Button> bikePaintButton;
    Ref<ui::Button> leftButton;
    Ref<ui::Button> rightButton;
    Ref<ui::Button> buyIfAvailableButton;
    Ref<ui::Button> garageNextButton;  // its first child shows while it is usable

    Ref<ui::Text> bikeNameText;
    Ref<ui::Text> bikePriceText;
    Ref<ui::Text> bikeEarlyAccessText;
    Ref<ui::Text> bikePowerText;
    Ref<ui::Text> bikeHandlingText;
    Ref<ui::Text> bikeBrakingText;
    Ref<ui::Text> xpLevelRequiredText;

    void SetUI(const BikeModel& bikeModel);
    void setNextUsable(bool usable);
};

}  // namespace pellion
