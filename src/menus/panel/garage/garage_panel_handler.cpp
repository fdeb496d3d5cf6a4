/*
 * Runs the browsing and buying of bikes and riders. A tap or an arrow sets the browsed index,
 * fetches its model, equips it if bought or else shows a level gate or a price, and then refreshes
 * the carousel and both rows of cells. A purchase marks the item as bought and selects it again
 * along the same path. `isBikeToggled` decides whether the shared arrows and buttons act on bikes
 * or riders. `panelEnabled` has to come before the other handlers, as it fills the model pointers
 * that they dereference.
 */
#include "menus/panel/garage/garage_panel_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/garage/garage_panel_bike_cell.h"
#include "menus/panel/garage/garage_routines.h"
#include "menus/panel/garage/skin_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/video_offers.h"
#include "menus/widgets/global_gift_manager.h"
#include "services/analytics/yal_analytics_manager.h"

namespace pellion {

using namespace garage;

namespace {

CarModelController* bikeAt(int index)
{
    return game().carFactory.getCarModelByIndex(index);
}

PlayerModelController* riderAt(int index)
{
    return game().playerFactory.getPlayerModelByIndex(index);
}

/// The digit 1 after the index is part of these events' names.
void report(const char* event, int index)
{
    // Browsing the bike at index 4 reports "QV_BS_41".
    YalAnalyticsManager::reportGeneralEvent(event + toText(index) + "1");
}

std::string requirement(int level)
{
    return "REQUIRES LEVEL " + toText(level);
}

void showLevelGate(SceneObject& tag, int level, int price)
{
    tag.descendant("Buy").get<ui::Text>()->text = requirement(level);
    tag.descendant("Price").get<ui::Text>()->text = toText(price);
    tag.show();
}

}  // namespace

// Not in the first frame: the menu opens the panel in the same call that first shows it.
void GaragePanelHandler::onCreate()
{
    skinPanel = object().get<SkinPanelHandler>();
}

void GaragePanelHandler::panelEnabled()
{
    setAllActive(allVideoAdButton, false);
    BikeToggleButtons->show();
    // Both models are needed before `PlayerBikeToggle` below, which takes the index to open from
    // the current model.
    currentBikeModel = &equippedBike();
    currentPlayerModel = &equippedRider();
    // Set here because opening in bike mode runs only the bike path, yet that path also refreshes
    // the rider cells and marks this index as browsed.
    currentPlayerIndex = currentPlayerModel->getPlayerIndex();
    showBackButtonAndStats();
    isBikeToggled = true;
    PlayerBikeToggle(false);
}

// The argument is ignored, so a caller sets `isBikeToggled` first.
void GaragePanelHandler::PlayerBikeToggle(bool /*toggle*/)
{
    if (isBikeToggled)
        carButtonClicked(currentBikeModel->getCarIndex());
    else
        PlayerButtonClicked(currentPlayerModel->getPlayerIndex());
    setAllActive(AllCarPanelItems, isBikeToggled);
    setAllActive(AllPlayerPanelItems, !isBikeToggled);
    // The price tags go last, because selecting an unbought item above may just have shown one. A
    // level gate stays up.
    PriceTag->hide();
    PriceTagPlayer->hide();
}

void GaragePanelHandler::carButtonClicked(int btnIndex)
{
    // An index without a bike changes nothing, so the browsed index and model keep matching.
    if (!bikeAt(btnIndex))
        return;
    currentBikeIndex = btnIndex;
    setBikeStuffAccordingToBikeSelected();
    report("QV_BS_", btnIndex);
}

void GaragePanelHandler::PlayerButtonClicked(int btnIndex)
{
    if (!riderAt(btnIndex))
        return;
    currentPlayerIndex = btnIndex;
    setPlayerStuffAccordingToPlayerSelected();
    report("QV_PS_", btnIndex);
}

void GaragePanelHandler::carSelectionNavButtonPressed(int direction)
{
    // At either end `stepped` returns the same index, so the item is selected and reported again.
    if (isBikeToggled)
        carButtonClicked(stepped(currentBikeIndex, direction, allBikeCells.size()));
    else
        riderNavButtonPressed(direction);
}

void GaragePanelHandler::riderNavButtonPressed(int direction)
{
    PlayerButtonClicked(stepped(currentPlayerIndex, direction, allPlayerCells.size()));
}

void GaragePanelHandler::scrollTouched()
{
    // Ends the running scroll, so that it does not pull against the player's own.
    stopScrolling(tween);
}

void GaragePanelHandler::setBikeStuffAccordingToBikeSelected()
{
    // All tags go first, and `showBikeOffer` then brings back the one that applies.
    UntoggleAllTag();
    // The model is fetched again from the index because `GarageTabs` sets the index and calls this
    // method directly. That skips the null check in `carButtonClicked`, so the index must be one
    // that the catalogue knows.
    currentBikeModel = bikeAt(currentBikeIndex);
    // The skins panel gets the browsed bike before `setApproproateButton` refreshes it at the end.
    skinPanel->currentBikeModel = currentBikeModel;
    const std::string& key = currentBikeModel->carModel.carKey;
    // An unbought bike is shown without touching the profile, so the equipped key still names the
    // bike that was equipped before.
    if (currentBikeModel->getIfBought()) {
        profile().setEquippedCar(key);
        BikeToggleButtons->show();
    } else {
        showBikeOffer();
    }

    MainMenuUIHandler::instance->setBikeActive(currentBikeIndex);
    MainMenuUIHandler::instance->SetBikeMat(currentBikeIndex, profile().getEquippedSkinIndex(key));
    CarStatePanelHandler& stats = *PermenentUIPanelHandler::Instance->carStatsPanel;
    stats.object().show();
    stats.populateDialsAndNumbers(*currentBikeModel);

    scrollToCell(tween, *scrollRectBikes, currentBikeIndex, allBikeCells.size());
    setApproproateButton();
}

void GaragePanelHandler::setPlayerStuffAccordingToPlayerSelected()
{
    UntoggleAllTag();
    currentPlayerModel = riderAt(currentPlayerIndex);
    const std::string& key = currentPlayerModel->playerModel.playerKey;
    // As with bikes, browsing an unbought rider leaves the equipped one in the profile.
    if (currentPlayerModel->getIfBought())
        profile().setEquippedPlayer(key);
    else
        showRiderOffer();

    MainMenuUIHandler::instance->setAppropriateRiderEnabled(currentPlayerIndex);
    MainMenuUIHandler::instance->SetPlayerMat(currentPlayerIndex, profile().getEquippedSkinIndex(key));

    scrollToCell(tween, *ScrollRectPlayer, currentPlayerIndex, allPlayerCells.size());
    setApproproateButton();
}

void GaragePanelHandler::showBikeOffer()
{
    CarModelController& bike = *currentBikeModel;
    // At level 3, a bike of level 5 shows "REQUIRES LEVEL 5" with its price and returns before
    // `AvailableThisCar`. At level 5 exactly it gets the plain price tag.
    if (profile().getCurrentXPLevel() < bike.getXpLevel()) {
        showLevelGate(*AvailableAtTag, bike.getXpLevel(), bike.getPrice());
        return;
    }
    bike.AvailableThisCar();
    showTag(*PriceTag, toText(bike.getPrice()));
}

void GaragePanelHandler::showRiderOffer()
{
    const PlayerModelController& rider = *currentPlayerModel;
    if (profile().getCurrentXPLevel() < rider.getXpLevel()) {
        showTag(*AvailableTagPlayer, "UNLOCK");
        showLevelGate(*AvailableTagPlayer, rider.getXpLevel(), rider.getPrice());
        lockSprite->show();
        return;
    }
    game().carFactory.AvailableThisCar(rider.playerModel.playerKey);
    showTag(*PriceTagPlayer, "BUY $" + toText(rider.getPrice()));
}

void GaragePanelHandler::setApproproateButton()
{
    SelectGImage->show();
    if (currentBikeModel && currentPlayerModel)
        lockSprite->setActive(!currentBikeModel->getIfBought());
    setAppropriateBikeThumbsForPlayer();
    setAppropriateBikeThumbs();

    // The cells turn the skins panel to the browsed bike; the second refresh turns it back to the equipped one.
    skinPanel->panelRefreshed();
    skinPanel->setAppropriateBikeThumbs();
    skinPanel->panelRefreshed();
}

void GaragePanelHandler::setAppropriateBikeThumbs()
{
    for (int i = 0; i < std::ssize(allBikeCells); ++i) {
        // Cell i stands for catalogue entry i, and a cell beyond the catalogue's end is left as it
        // is.
        if (const CarModelController* bike = bikeAt(i)) {
            const int skin = profile().getEquippedSkinIndex(bike->carModel.carKey);
            // The picture wears the bike's equipped skin: bike 2 with skin 3 uses
            // "BikesTex/Thumbnail/2/3".
            allBikeCells[i]->showItem(bikeThumbnail(i, skin), bike->getIfBought(), i == currentBikeIndex);
        }
    }
}

void GaragePanelHandler::setAppropriateBikeThumbsForPlayer()
{
    for (int i = 0; i < std::ssize(allPlayerCells); ++i) {
        if (const PlayerModelController* rider = riderAt(i)) {
            allPlayerCells[i]->showItem(riderThumbnail(i, 0), rider->getIfBought(), i == currentPlayerIndex);
            // The price follows `showItem`, which has just hidden the tag.
            if (!rider->getIfBought())
                allPlayerCells[i]->showPrice(rider->getPrice());
        }
    }
}

void GaragePanelHandler::UntoggleAllTag()
{
    // The skins panel's price tag is in the list too, so a skin's price does not linger once
    // another bike or rider is browsed.
    setAllActive({lockSprite, AvailableAtTag, AvailableTagPlayer, PriceTag, PriceTagPlayer, skinPanel->PriceTag},
                 false);
}

void GaragePanelHandler::OnBikeLocked()
{
    UntoggleAllTag();
    // This has to follow `UntoggleAllTag`, which hides the lock along with the tags.
    lockSprite->show();
    showBikeOffer();
}

void GaragePanelHandler::BuyBikePlayerPressed()
{
    if (isBikeToggled)
        buyBikePressed();
    else
        buyPlayerPressed();
}

void GaragePanelHandler::buyBikePressed()
{
    const CarModelController& bike = *currentBikeModel;
    // The coin check stands last because it shows a notice when it fails. A press on an owned or
    // unavailable bike ends silently before it.
    if (bike.getIfBought() || !bike.getIfAvailable() || !requireCoins(bike.getPrice()))
        return;
    // This assigns `currentBikeModel` again, but `bike` still refers to the model that was bought,
    // so the price and the reported index below belong to it.
    UnlockThisBike();
    game().payForPurchase(bike.getPrice());
    report("QV_BU_", bike.getCarIndex());
}

void GaragePanelHandler::buyPlayerPressed()
{
    const PlayerModelController& rider = *currentPlayerModel;
    if (rider.getIfBought() || !requireCoins(rider.getPrice()))
        return;
    UnlockThisPlayer();
    game().payForPurchase(rider.getPrice());
    report("QV_PU_", rider.getPlayerIndex());
}

void GaragePanelHandler::UnlockThisBike()
{
    currentBikeModel->buyThisCar();
    // Selecting the bike again now takes the bought branch, which equips it, and the refresh
    // removes its lock and price tag.
    carButtonClicked(currentBikeModel->getCarIndex());
}

void GaragePanelHandler::UnlockThisPlayer()
{
    currentPlayerModel->buyThisPlayer();
    PlayerButtonClicked(currentPlayerModel->getPlayerIndex());
}

void GaragePanelHandler::OnBuyBypassongXP()
{
    showNotice(requirement(currentBikeModel->getXpLevel()) + " TO UNLOCK");
}

void GaragePanelHandler::riderGatePressed()
{
    showNotice(requirement(currentPlayerModel->getXpLevel()) + " TO UNLOCK");
}

void GaragePanelHandler::doubleVideoButtonPressed()
{
    offerLuckyChance(currentBikeModel->carModel.carName,
                     [self = Ref<GaragePanelHandler>(this), bike = currentBikeModel] {
                         // The bike is captured at the press, so the one on offer is given even if
                         // another is being browsed when the callback runs.
                         bike->buyThisCar();
                         // The panel may be gone by then; the bike is given either way.
                         if (self) {
                             self->UntoggleAllTag();
                             // This refreshes the cells without equipping the bike, which
                             // `GarageTabs::nextPressed` does later.
                             self->setApproproateButton();
                         }
                     });
}

void GaragePanelHandler::videoAdButtonPressed(int btnIndex)
{
    // `at` throws for an index that has no button, before any gift is given.
    allVideoAdButton.at(btnIndex)->hide();
    GlobalGiftManager::Instance()->initGiftSystemAndGiveGift(0, true);
}

void GaragePanelHandler::nextButtonPressed()
{
    leaveWith(isBikeToggled ? currentBikeModel->getIfBought() : currentPlayerModel->getIfBought());
}

void GaragePanelHandler::BackButtonPressed()
{
    backToSections();
}

}  // namespace pellion
