#include "menus/panel/garage/garage_tabs.h"

#include "core/catalogues/car_factory.h"
#include "core/catalogues/player_factory.h"
#include "core/global_game_manager.h"
#include "core/profile/game_state_controller.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/garage_routines.h"
#include "menus/panel/garage/skin_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"

namespace pellion {

void GarageTabs::onEnable()
{
    showOpenTab();
}

void GarageTabs::onUpdate()
{
    // The shop closes the open area too, and hides the tabs until it has gone.
    if (shown_ != skinPanel->currentToggle && garagePanel->BikeToggleButtons->isActive())
        settle();
    garagePanel->nextButton->setActive(canGoOn());
    garagePanel->grayNextButton->setActive(!canGoOn());
}

void GarageTabs::press(int toggle)
{
    if (toggle == SkinPanelHandler::none)
        skinPanel->UnToggleallBottomPanel();
    else
        skinPanel->PlayerBikeToggle(toggle);
    settle();
}

void GarageTabs::showOpenTab()
{
    shown_ = skinPanel->currentToggle;
    bikeCarousel->setActive(shown_ == SkinPanelHandler::none);
    for (const Tab& tab : tabs)
        tab.mark->setActive(tab.toggle == shown_);
}

void GarageTabs::settle()
{
    showOpenTab();
    garagePanel->currentPlayerIndex = garage::equippedRider().getPlayerIndex();
    garagePanel->setPlayerStuffAccordingToPlayerSelected();

    // A locked bike stays for a look at its skins, but its price would be in the way of a rider's.
    const bool aboutBikes = shown_ == SkinPanelHandler::none || shown_ == SkinPanelHandler::bikeSkins;
    if (!aboutBikes && !garagePanel->currentBikeModel->getIfBought())
        garagePanel->currentBikeIndex = garage::equippedBike().getCarIndex();
    garagePanel->setBikeStuffAccordingToBikeSelected();

    if (shown_ == SkinPanelHandler::bikeSkins)
        skinPanel->carButtonClicked(profile().getEquippedSkinIndex(garagePanel->currentBikeModel->carModel.carKey));
}

bool GarageTabs::showsSkins() const
{
    return shown_ == SkinPanelHandler::bikeSkins || shown_ == SkinPanelHandler::riderSkins;
}

bool GarageTabs::canGoOn() const
{
    if (!MainMenuUIHandler::instance->isGamePlay)
        return true;
    if (showsSkins())
        return skinPanel->isBrowsedSkinBought();
    return garagePanel->currentBikeModel->getIfBought() && garagePanel->currentPlayerModel->getIfBought();
}

void GarageTabs::nextPressed()
{
    // A bike from a Lucky Chance is on the stage but not equipped yet.
    if (const CarModelController& bike = *garagePanel->currentBikeModel; bike.getIfBought())
        profile().setEquippedCar(bike.carModel.carKey);

    if (showsSkins())
        skinPanel->nextButtonPressed();
    else
        garagePanel->nextButtonPressed();
}

}  // namespace pellion
