#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

struct BikeModel;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

struct MissionRewardsUI {
    Ref<SceneObject> parentPanel;
    Ref<SceneObject> nextLevelReachedPanel;
    Ref<SceneObject> bikeUnlockedPanel;
    Ref<SceneObject> fxParticles;
    Ref<ui::Image> bikeImage;
    Ref<ui::Text> bikeText;
    Ref<ui::Text> nextLevelCoinsText;  // these two figures are shown, not paid
    Ref<ui::Text> nextLevelGemsText;
    Ref<ui::Button> nextLevelReachedPanelOkButton;
    Ref<ui::Button> bikeUnlockedPanelOkButton;
    Ref<ui::Button> viewBikeButton;
};

/// At the end of a ride, announces a new ride XP level and unlocks the garage bike that belongs to it.
class MissionRewardPanel final : public Behaviour {
public:
    MissionRewardsUI missionRewardsUI;

    bool xpUpgraded = false;
    BikeModel* unlockedBikeModel = nullptr;  // in the garage; null until one has been unlocked

    void SetXpUpgraded(bool isXpUpgraded);
    /// "NextOK", "BikeOK" or "ViewBike".
    void ButtonClicked(std::string_view buttonName);
    /// Shows the new level after two seconds of real time.
    Routine UpdateMissionUI();
    void DisableNextPanel();
    void DisableBikePanel();

private:
    void onEnable() override;
    void onStart() override;

    void confirmLevel();
};

}  // namespace pellion
