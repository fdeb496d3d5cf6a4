#pragma once

#include "core/catalogues/skins_model.h"
#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class ScrollView;
class Text;
}  // namespace ui

class GaragePanelBikeCell;
class GaragePanelHandler;
class Tween;
struct CarModelController;
struct PlayerModelController;

/// The garage's bottom areas: previews, equips and sells the skins of a bike and of a rider. It shares its object
/// with the `GaragePanelHandler`.
class SkinPanelHandler final : public Behaviour {
public:
    enum Toggle { upgrades, bikeSkins, riderSkins, none = 100 };

    // The areas, of which at most one is open.
    std::vector<Ref<SceneObject>> UpgradePanelItems;
    std::vector<Ref<SceneObject>> AllCarPanelItems;
    std::vector<Ref<SceneObject>> AllPlayerPanelItems;

    // The carousels, in the order of the skins.
    std::vector<Ref<GaragePanelBikeCell>> allBikeCells;
    std::vector<Ref<GaragePanelBikeCell>> allPlayerCells;
    Ref<ui::ScrollView> scrollRectBikes;
    Ref<ui::ScrollView> ScrollRectPlayer;

    Ref<SceneObject> PriceTag;  // its first text is the price

    // The scene may set these; the panel leaves them alone.
    Ref<SceneObject> doubleVideoButton;
    Ref<SceneObject> buySkinButton;
    Ref<ui::Text> carPrice;

    Ref<GaragePanelHandler> garagePanel;
    Ref<Tween> tween;
    int currentToggle = none;
    bool isBikeToggled = true;  // else the rider's skins

    // What is being browsed.
    CarModelController* currentBikeModel = nullptr;
    PlayerModelController* currentPlayerModel = nullptr;
    SkinModelController BikeSkins;
    SkinModelController PlayerSkins;
    int currentBikeSkinIndex = 0;
    int currentPlayerSkinIndex = 0;

    /// Both go back to the equipped bike, rider and skins.
    void panelEnabled() { panelRefreshed(); }
    void panelRefreshed();

    /// Opens an area, or closes it if it is the open one.
    void PlayerBikeToggle(int toggle);
    void ToggleBottomPanel();
    void UnToggleallBottomPanel();

    // Browsing. A bought skin is equipped at once; any other is only previewed.
    void carButtonClicked(int btnIndex);
    void PlayerButtonClicked(int btnIndex);
    void carSelectionNavButtonPressed(int direction);
    void setBikeStuffAccordingToBikeSelected();
    void setPlayerStuffAccordingToPlayerSelected();
    void scrollTouched();

    /// Shows what the browsed bike skin costs, or first what its bike does.
    void setApproproateButton();
    /// Whether the browsed rider skin is bought.
    bool setApproproateButtonForPlayer() const { return ownsRiderSkin(currentPlayerSkinIndex); }
    void setApproproateSideButton() {}
    void setAppropriateBikeThumbs();
    void setAppropriateBikeThumbsForPlayer();

    // Buying. What is owned is never charged for.
    void BuyBikePlayerPressed();
    void buyBikeSkinPressed();
    void buyPlayerSkinPressed();
    void UnlockThisBikeSkin() { UnlockBikeSkinAndEquiped(currentBikeSkinIndex); }
    void UnlockThisPlayerSkin();
    void UnlockBikeSkinAndEquiped(int i);

    /// "Lucky Chance": the browsed bike for a video.
    void doubleVideoButtonPressed();
    void videoAdButtonPressed(int btnIndex);

    /// Of the bike's or the rider's, whichever were opened last.
    bool isBrowsedSkinBought() const;
    void nextButtonPressed();
    void BackButtonPressed();

private:
    void onCreate() override;

    void takeBike(CarModelController& bike);
    void followGarage();
    bool ownsBikeSkin(int index) const;
    bool ownsRiderSkin(int index) const;
    void showPrice(int price);
};

}  // namespace pellion
