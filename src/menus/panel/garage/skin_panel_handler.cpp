/*
 * Runs the browsing, equipping and selling of bike and rider skins. A press on a cell or an arrow
 * stores an index, and the matching `set...AccordingTo...` method equips the skin if it is owned,
 * puts it on the menu's model, scrolls the carousel and redraws thumbnails and price. A purchase
 * ends on the same path: the skin is first recorded as bought, then its cell is pressed in code.
 * The bike is shared with the garage panel and fetched again through `followGarage`, while the
 * rider is taken in `panelRefreshed`, which therefore has to run before the rider methods.
 */
#include "menus/panel/garage/skin_panel_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/panel/garage/garage_panel_bike_cell.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/garage_routines.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/widgets/global_gift_manager.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {

using namespace garage;

namespace {

// Tests both ends, since the browsed index may lie outside the list: with 5 skins, 0 to 4 pass
// while -1 and 5 fail. `std::ssize` is signed, so a negative index is compared as it stands.
bool hasSkin(const SkinModelController& skins, int index)
{
    return index >= 0 && index < std::ssize(skins.SkinModels);
}

// The range test has to come first, as it keeps `getSkinKey` from being asked for an index the
// list does not have. Such an index counts as not owned.
bool ownsSkin(const std::string& wearerKey, const SkinModelController& skins, int index)
{
    return hasSkin(skins, index) && profile().isSkinBought(wearerKey, skins.getSkinKey(index));
}

// Joins the event with both numbers: "QV_B_" for bike 2 and skin 3 becomes "QV_B_2_SU_3".
void reportPurchase(const char* event, int wearerIndex, int skinIndex)
{
    YalAnalyticsManager::reportGeneralEvent(event + toText(wearerIndex) + "_SU_" + toText(skinIndex));
}

}  // namespace

void SkinPanelHandler::onCreate()
{
    garagePanel = object().get<GaragePanelHandler>();
}

// The models come before the indices, because the equipped skins are looked up by the keys of the
// bike and rider taken here. Any skin that was only previewed is forgotten, as both indices are
// read from the profile again.
void SkinPanelHandler::panelRefreshed()
{
    takeBike(equippedBike());
    currentPlayerModel = &equippedRider();
    PlayerSkins = {currentPlayerModel->getAllSkins()};
    showBackButtonAndStats();
    currentBikeSkinIndex = profile().getEquippedSkinIndex(currentBikeModel->carModel.carKey);
    currentPlayerSkinIndex = profile().getEquippedSkinIndex(currentPlayerModel->playerModel.playerKey);
}

// The list goes with the bike, since each bike's skins have prices of their own.
void SkinPanelHandler::takeBike(CarModelController& bike)
{
    currentBikeModel = &bike;
    BikeSkins = {bike.getAllSkins()};
}

// While the garage has no bike, the one taken last stays.
void SkinPanelHandler::followGarage()
{
    if (garagePanel && garagePanel->currentBikeModel)
        takeBike(*garagePanel->currentBikeModel);
}

bool SkinPanelHandler::ownsBikeSkin(int index) const
{
    return ownsSkin(currentBikeModel->carModel.carKey, BikeSkins, index);
}

bool SkinPanelHandler::ownsRiderSkin(int index) const
{
    return ownsSkin(currentPlayerModel->playerModel.playerKey, PlayerSkins, index);
}

void SkinPanelHandler::PlayerBikeToggle(int toggle)
{
    if (toggle == currentToggle) {
        UnToggleallBottomPanel();
        return;
    }
    // `ToggleBottomPanel` switches the two skin areas but not the upgrades, so these are closed
    // here.
    setAllActive(UpgradePanelItems, false);
    if (toggle == bikeSkins || toggle == riderSkins) {
        isBikeToggled = toggle == bikeSkins;
        ToggleBottomPanel();
    } else if (toggle == upgrades) {
        // This hides the upgrades as well, so it has to run before they are shown.
        UnToggleallBottomPanel();
        setAllActive(UpgradePanelItems, true);
    }
    // Written last, because closing the areas sets it to `none`. If the upgrades' 0 were stored
    // earlier, it would end as 100 and a second press would open them again instead of closing
    // them.
    currentToggle = toggle;
}

// The bike side starts again from the equipped skin, so an earlier preview is dropped, and
// `carButtonClicked` sees to the price. The rider side keeps its browsed index and hides the tag,
// which may still show a bike skin's price.
void SkinPanelHandler::ToggleBottomPanel()
{
    if (isBikeToggled) {
        followGarage();
        carButtonClicked(profile().getEquippedSkinIndex(currentBikeModel->carModel.carKey));
    } else {
        PriceTag->hide();
        setAppropriateBikeThumbsForPlayer();
    }
    setAllActive(AllCarPanelItems, isBikeToggled);
    setAllActive(AllPlayerPanelItems, !isBikeToggled);
    garagePanel->PlayerBikeToggle(isBikeToggled);
}

void SkinPanelHandler::UnToggleallBottomPanel()
{
    setAllActive(UpgradePanelItems, false);
    setAllActive(AllCarPanelItems, false);
    setAllActive(AllPlayerPanelItems, false);
    PriceTag->hide();
    // Or the next press of the same toggle would close what is closed already.
    currentToggle = none;
}

void SkinPanelHandler::carButtonClicked(int btnIndex)
{
    currentBikeSkinIndex = btnIndex;
    setBikeStuffAccordingToBikeSelected();
}

void SkinPanelHandler::PlayerButtonClicked(int btnIndex)
{
    currentPlayerSkinIndex = btnIndex;
    setPlayerStuffAccordingToPlayerSelected();
}

// Steps over the cells of the carousel chosen by `isBikeToggled`, then acts as a press on the cell
// it reaches. An arrow therefore equips an owned skin just as a press does.
void SkinPanelHandler::carSelectionNavButtonPressed(int direction)
{
    if (isBikeToggled)
        carButtonClicked(stepped(currentBikeSkinIndex, direction, allBikeCells.size()));
    else
        PlayerButtonClicked(stepped(currentPlayerSkinIndex, direction, allPlayerCells.size()));
}

// Both carousels scroll with this one tween, so there is no need to know which of them was
// touched.
void SkinPanelHandler::scrollTouched()
{
    stopScrolling(tween);
}

void SkinPanelHandler::setBikeStuffAccordingToBikeSelected()
{
    garagePanel->UntoggleAllTag();
    // Fetched before the ownership test, as the key, the skins and the prices all depend on the
    // bike.
    followGarage();
    if (ownsBikeSkin(currentBikeSkinIndex))
        profile().setEquippedSkin(currentBikeModel->carModel.carKey, "skin_" + toText(currentBikeSkinIndex));
    // Done for a skin that is not owned too, which is the preview: the model wears it while the
    // profile keeps the equipped one.
    MainMenuUIHandler::instance->SetBikeMat(currentBikeModel->getCarIndex(), currentBikeSkinIndex);
    scrollToCell(tween, *scrollRectBikes, currentBikeSkinIndex, allBikeCells.size());
    setAppropriateBikeThumbs();
    setApproproateButton();
}

void SkinPanelHandler::setPlayerStuffAccordingToPlayerSelected()
{
    const int browsed = currentPlayerSkinIndex;
    const bool owned = ownsRiderSkin(browsed);
    if (owned)
        profile().setEquippedSkin(currentPlayerModel->playerModel.playerKey, PlayerSkins.getSkinKey(browsed));
    scrollToCell(tween, *ScrollRectPlayer, browsed, allPlayerCells.size());

    // The garage's refresh goes back to the equipped skin, but Buy is for the one that is shown.
    garagePanel->setApproproateButton();
    currentPlayerSkinIndex = browsed;

    // From here on the browsed skin counts again. With skin 1 equipped and skin 4 browsed, the
    // model, the marked cell and the price all have to end on 4.
    MainMenuUIHandler::instance->SetPlayerMat(currentPlayerModel->getPlayerIndex(), browsed);
    setAppropriateBikeThumbsForPlayer();
    if (owned)
        PriceTag->hide();
    else if (hasSkin(PlayerSkins, browsed))
        showPrice(PlayerSkins.getPrice(browsed));
}

// A locked bike goes first, since `buyBikeSkinPressed` refuses skins for a bike that is not
// bought. An index without a skin leaves the tag as it is.
void SkinPanelHandler::setApproproateButton()
{
    if (!currentBikeModel->getIfBought())
        garagePanel->OnBikeLocked();
    else if (ownsBikeSkin(currentBikeSkinIndex))
        PriceTag->hide();
    else if (hasSkin(BikeSkins, currentBikeSkinIndex))
        showPrice(BikeSkins.getPrice(currentBikeSkinIndex));
}

// A price of 250 reads "BUY $250". The lock belongs to the garage panel, which both kinds of skin
// share.
void SkinPanelHandler::showPrice(int price)
{
    showTag(*PriceTag, "BUY $" + toText(price));
    garagePanel->lockSprite->show();
}

void SkinPanelHandler::setAppropriateBikeThumbs()
{
    followGarage();
    if (!currentBikeModel)
        return;
    // Cell i stands for skin i, and the shorter list ends the loop: with 8 cells and 5 skins,
    // cells 5 to 7 keep what they had.
    for (int i = 0; i < std::ssize(allBikeCells) && hasSkin(BikeSkins, i); ++i) {
        const bool owned = ownsBikeSkin(i);
        allBikeCells[i]->showItem(bikeThumbnail(currentBikeModel->getCarIndex(), i), owned, i == currentBikeSkinIndex);
        if (!owned)
            allBikeCells[i]->showPrice(BikeSkins.getPrice(i));
    }
}

// Marks the cell at `currentPlayerSkinIndex`, so callers have to set that index first.
void SkinPanelHandler::setAppropriateBikeThumbsForPlayer()
{
    const int rider = currentPlayerModel->getPlayerIndex();
    for (int i = 0; i < std::ssize(allPlayerCells) && hasSkin(PlayerSkins, i); ++i) {
        const bool owned = ownsRiderSkin(i);
        allPlayerCells[i]->showItem(riderThumbnail(rider, i), owned, i == currentPlayerSkinIndex);
        if (!owned)
            showTag(*allPlayerCells[i]->PriceTag, "$" + toText(PlayerSkins.getPrice(i)));
    }
}

void SkinPanelHandler::BuyBikePlayerPressed()
{
    if (isBikeToggled)
        buyBikeSkinPressed();
    else
        buyPlayerSkinPressed();
}

void SkinPanelHandler::buyBikeSkinPressed()
{
    followGarage();
    const int skin = currentBikeSkinIndex;
    // A skin needs its bike to be bought, has to exist and must not be owned yet; otherwise
    // nothing is reported, unlocked or charged.
    if (!currentBikeModel->getIfBought() || !hasSkin(BikeSkins, skin) || ownsBikeSkin(skin))
        return;
    const int price = BikeSkins.getPrice(skin);
    if (!requireCoins(price))
        return;
    reportPurchase("QV_B_", currentBikeModel->getCarIndex(), skin);
    // The unlock redraws the panel and equips the skin, so the price was read beforehand and is
    // charged afterwards.
    UnlockThisBikeSkin();
    game().payForPurchase(price);
}

void SkinPanelHandler::buyPlayerSkinPressed()
{
    const int skin = currentPlayerSkinIndex;
    if (!hasSkin(PlayerSkins, skin) || ownsRiderSkin(skin))
        return;
    const int price = PlayerSkins.getPrice(skin);
    if (!requireCoins(price))
        return;
    reportPurchase("QV_R_", currentPlayerModel->getPlayerIndex(), skin);
    UnlockThisPlayerSkin();
    game().payForPurchase(price);
}

// Expects an index that the list has, which `buyBikeSkinPressed` checks before it comes here.
void SkinPanelHandler::UnlockBikeSkinAndEquiped(int i)
{
    followGarage();
    profile().buyThisSkin(currentBikeModel->carModel.carKey, BikeSkins.getSkinKey(i));
    // Follows the purchase, because a press equips a skin only if the profile already lists it as
    // bought.
    carButtonClicked(BikeSkins.getSkinIndex(i));
    garagePanel->setApproproateButton();
}

// As with the bike, recording comes first, so that the press finds the skin owned and equips it.
void SkinPanelHandler::UnlockThisPlayerSkin()
{
    profile().buyThisSkin(currentPlayerModel->playerModel.playerKey, PlayerSkins.getSkinKey(currentPlayerSkinIndex));
    PlayerButtonClicked(PlayerSkins.getSkinIndex(currentPlayerSkinIndex));
}

void SkinPanelHandler::doubleVideoButtonPressed()
{
    garagePanel->doubleVideoButtonPressed();
}

void SkinPanelHandler::videoAdButtonPressed(int /*btnIndex*/)
{
    GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(0, true);
}

bool SkinPanelHandler::isBrowsedSkinBought() const
{
    if (!isBikeToggled)
        return setApproproateButtonForPlayer();
    // Both have to be bought: an owned skin on a locked bike does not count.
    return garagePanel->currentBikeModel->getIfBought() && ownsBikeSkin(currentBikeSkinIndex);
}

void SkinPanelHandler::nextButtonPressed()
{
    leaveWith(isBrowsedSkinBought());
}

void SkinPanelHandler::BackButtonPressed()
{
    backToSections();
}

}  // namespace pellion
