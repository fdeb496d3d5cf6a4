#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

struct PN_Reward;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

enum class MessageButtonType { PLAYNEWENVIRONMENT, PLAYNEWMODE, PLAYNEWBIKE };

/// Grants the reward of each menu XP level: with a popup after the XP screen's level-up, and silently after a video
/// or when the player left before it came. It stands outside the XP screen, which its popup replaces.
class UnlockManagerBasedOnXpLevel final : public Behaviour {
public:
    /// A message button of the popup was pressed.
    static inline Event<> DisableMissionCompleteUIEvent;

    Ref<ui::Text> rewardText;
    Ref<ui::Text> upgradeText;
    Ref<ui::Text> engineUpgradeText;
    Ref<ui::Image> rewardImage;
    Ref<SceneObject> rewardPanel;
    Ref<SceneObject> rewardInstantiatePoint;  // where a bike or the rider is put on display
    Ref<ui::Button> playNowButton;            // these two for an environment or a mode
    Ref<ui::Button> laterButton;
    Ref<ui::Button> okButton;  // for every other reward

    int currentLevel = 1;  // the menu XP level being granted

    /// Grants the level's reward, and shows it a second later.
    void UpdateUnlocking();
    void UpdateUnlockingButNotEnablePanel();
    void EnablePanel();
    /// Applies the reward and fills the popup, which is then shown or hidden.
    void EnableRewardPanel(const PN_Reward& reward, bool enableUI);
    void EnableOkButton(bool enable);
    void InstantiateObject(const Template& display, const PN_Reward& reward);

    // Where the popup's buttons lead.
    void LoadGameplayScene();
    void NavigateToEnvironmentSelection();
    void NavigatetoMainModeSelection();
    /// To the screen after the choice of environment.
    void NavigatetoModeSelection();
    void LoadGarage();
    void MessageButtonClicked(MessageButtonType buttonType);

    /// Whether the menu XP level has risen an even number of times.
    static bool IsCurrentLevelEven();

private:
    void onEnable() override;
    void onStart() override;

    /// Claims, applies and saves all that is due. Answers the present level's reward if that was among it.
    const PN_Reward* grantDueRewards();
    void showPrize(const PN_Reward& reward, bool enableUI);
    void offerToPlay(const PN_Reward& reward, bool enableUI);
    void openMenuScreen(std::string_view buttonName);
};

}  // namespace pellion
