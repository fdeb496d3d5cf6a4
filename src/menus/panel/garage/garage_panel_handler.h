#pragma once

#include "engine/scene/behaviour.h"
#include "menus/panel/ui_panel_interface.h"

namespace pellion {

namespace ui {
class ScrollView;
class Text;
}  // namespace ui

class GaragePanelBikeCell;
class SkinPanelHandler;
class Tween;
struct CarModelController;
struct PlayerModelController;

/// The arena's garage: browses bikes and riders, equips the bought ones and sells the others. It shares its object
/// with the `SkinPanelHandler`.
class GaragePanelHandler final : public Behaviour, public IUIPanelInterface {
public:
    std::vector<Ref<SceneObject>> AllCarPanelItems;     // shown in bike mode
    std::vector<Ref<SceneObject>> AllPlayerPanelItems;  // shown in rider mode
    std::vector<Ref<SceneObject>> allVideoAdButton;     // gift buttons, hidden at each opening
    Ref<SceneObject> BikeToggleButtons;
    Ref<SceneObject> lockSprite;
    Ref<SceneObject> SelectGImage;

    // The carousels, in the order of the items' indexes.
    std::vector<Ref<GaragePanelBikeCell>> allBikeCells;
    std::vector<Ref<GaragePanelBikeCell>> allPlayerCells;
    Ref<ui::ScrollView> scrollRectBikes;
    Ref<ui::ScrollView> ScrollRectPlayer;

    // A price tag's first text is its price. A level gate has the texts "Buy" (the requirement) and "Price".
    Ref<SceneObject> PriceTag;
    Ref<SceneObject> PriceTagPlayer;
    Ref<SceneObject> AvailableAtTag;
    Ref<SceneObject> AvailableTagPlayer;

    // The scene may set these; the garage leaves them alone.
    Ref<SceneObject> nextButton;
    Ref<SceneObject> grayNextButton;
    Ref<SceneObject> doubleVideoButton;
    Ref<SceneObject> RaceGImage;
    Ref<SceneObject> RaceBImage;
    Ref<SceneObject> SelectBImage;
    Ref<ui::Text> carPrice;

    Ref<SkinPanelHandler> skinPanel;
    Ref<Tween> tween;
    bool isBikeToggled = true;  // bike mode

    // What is being browsed.
    int currentBikeIndex = 0;
    int currentPlayerIndex = 0;
    CarModelController* currentBikeModel = nullptr;
    PlayerModelController* currentPlayerModel = nullptr;

    void panelEnabled() override;
    /// Shows the mode that `isBikeToggled` names.
    void PlayerBikeToggle(bool toggle);

    // Browsing. A bought item is equipped at once.
    void carButtonClicked(int btnIndex);
    void PlayerButtonClicked(int btnIndex);
    void carSelectionNavButtonPressed(int direction);
    void riderNavButtonPressed(int direction);
    void setBikeStuffAccordingToBikeSelected();
    void setPlayerStuffAccordingToPlayerSelected();
    void scrollTouched();

    /// Refreshes both halves of the garage.
    void setApproproateButton();
    void setApproproateSideButton() {}
    void setAppropriateBikeThumbs();
    void setAppropriateBikeThumbsForPlayer();
    void UntoggleAllTag();
    void OnBikeLocked();

    // Buying. What is owned is never charged for.
    void BuyBikePlayerPressed();
    void buyBikePressed();
    void buyPlayerPressed();
    void UnlockThisBike();
    void UnlockThisPlayer();
    /// These two say which level the browsed bike or rider waits for.
    void OnBuyBypassongXP();
    void riderGatePressed();

    /// "Lucky Chance": the browsed bike for a video.
    void doubleVideoButtonPressed();
    void videoAdButtonPressed(int btnIndex);

    void nextButtonPressed();
    void BackButtonPressed();

private:
    void onCreate() override;

    void showBikeOffer();
    void showRiderOffer();
};

}  // namespace pellion
