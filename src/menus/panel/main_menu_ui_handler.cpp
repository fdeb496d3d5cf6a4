/*
 * Switches the menu between its panels and dresses the bike and rider models. `openPanel` closes
 * what other panels may have left open, sets up camera and models, and then has
 * `turnOffAllPanelsAndTurnOn` show one panel and `enter` run that panel's own entry code.
 * `SetBikeMat` and `SetPlayerMat` paint the models that were last made active, so a model has to
 * be chosen before its skin.
 */
#include "menus/panel/main_menu_ui_handler.h"

#include "core/global_game_manager.h"
#include "core/global_strings_container.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/designer_tween.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/garage/garage_panel_handler.h"
#include "menus/panel/garage/skin_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/levels/arena_selection_panel_handler.h"
#include "menus/panel/main_menu_panel_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"
#include "menus/panel/sections/section_panel_handler.h"
#include "menus/panel/tutorial_ui_manager.h"
#include "menus/settings/sound_settings.h"
#include "menus/widgets/mat_handler.h"

#include <array>

namespace pellion {
namespace {

// Indexed by `PanelType`, so the order has to follow that enum, and a new panel needs a name here
// or `at` throws.
constexpr std::array panelNames{"mainPanel", "garagePanel", "arenaPanel", "tutorialPanel", "sectionPanel"};
constexpr int testAmount = 1000;

/// Shows one of the models, whose material holder becomes `current`.
void showOnly(const std::vector<Ref<SceneObject>>& models, int index, Ref<MatHandler>& current)
{
    // An index that fits no model, such as -1, hides them all and leaves `current` on the previous
    // holder.
    for (int i = 0; i < std::ssize(models); ++i) {
        models[i]->setActive(i == index);
        if (i == index)
            current = models[i]->get<MatHandler>();
    }
}

}  // namespace

void MainMenuUIHandler::onCreate()
{
    instance = *this;
    SettingHandler::OnSfxVolumeChanged.add(*this, [this](float volume) { ButtonAS->volume = volume; });
}

void MainMenuUIHandler::onEnable()
{
    // A match may have been left while it was paused.
    Time::setScale(1);
    startMenuMusic();
}

void MainMenuUIHandler::onStart()
{
    StartGame();
}

void MainMenuUIHandler::StartGame()
{
    openPanel(PanelType::mainPanel);
    PermenentUIPanelHandler::Instance->hud->object().show();
}

void MainMenuUIHandler::ShowSetting()
{
    PermenentUIPanelHandler::Instance->hud->SettingPanel->show();
}

void MainMenuUIHandler::openPanel(PanelType panelType)
{
    // Unsigned, so a negative value becomes a huge one and fails the same check as one past the
    // end. Nothing has been changed by then.
    const auto index = static_cast<std::size_t>(panelType);
    if (index >= allPanels.size())
        return;

    currentPanel = panelType;
    garagePanel->BikeToggleButtons->hide();
    // Also resets the open toggle, so the first press after coming back to the garage opens an
    // area instead of closing it.
    skinPanelHandler->UnToggleallBottomPanel();
    PermenentUIPanelHandler::Instance->carStatsPanel->object().hide();
    for (const auto& item : sectionPanelHandler->SectionPanelItems)
        item->hide();

    switch (panelType) {
    case PanelType::arenaPanel:
    // Hides all bikes together with their plate.
    case PanelType::tutorialPanel: setBikeActive(-1); break;
    case PanelType::mainPanel:
        // The garage's camera move run in reverse, which leads back to the first panel's view.
        cameraAnim->playBackward();
        showEquippedItems();
        break;
    case PanelType::garagePanel:
        cameraAnim->restart();
        showEquippedItems();
        break;
    case PanelType::sectionPanel: break;
    }

    // Comes after the models are chosen, since the panel's entry code runs inside this call and
    // may rely on them.
    turnOffAllPanelsAndTurnOn(panelType);
    game().analyticsScreenFlowReporting.emplace_back(panelNames.at(index));
}

void MainMenuUIHandler::turnOffAllPanelsAndTurnOn(PanelType panelType)
{
    // Works in list order, so a chosen panel is entered before those behind it are hidden: on
    // going from 1 to 0, the entry of 0 runs while 1 is still active.
    for (int i = 0; i < std::ssize(allPanels); ++i) {
        const bool isChosen = i == static_cast<int>(panelType);
        allPanels[i]->setActive(isChosen);
        if (isChosen) {
            currentPanel = panelType;
            enter(panelType);
        }
    }
}

void MainMenuUIHandler::enter(PanelType panelType)
{
    switch (panelType) {
    case PanelType::mainPanel: mainMenuPanel->panelEnabled(); break;
    case PanelType::garagePanel:
        // The skin panel goes first, so its bike, rider and skin lists are set by the time the
        // garage panel enters.
        SkinPanel->show();
        skinPanelHandler->panelEnabled();
        garagePanel->panelEnabled();
        break;
    case PanelType::arenaPanel: arenaSelectionPanel->panelEnabled(); break;
    case PanelType::tutorialPanel: tutorialPanel->panelEnabled(); break;
    case PanelType::sectionPanel: sectionPanelHandler->panelEnabled(); break;
    }
}

void MainMenuUIHandler::navigateBack()
{
    if (!isGamePlay) {
        openPanel(PanelType::mainPanel);
        return;
    }
    // Skips `openPanel`, so camera and models stay as they are and the screen flow gets no entry.
    // The flag is then cleared, and the next step back leads to the main panel.
    turnOffAllPanelsAndTurnOn(PanelType::sectionPanel);
    isGamePlay = false;
}

void MainMenuUIHandler::loadGamePlay()
{
    // Shown before the load is requested, to cover the change of scene.
    PermenentUIPanelHandler::Instance->enableLoadingScreen();
    PermenentUIPanelHandler::Instance->carStatsPanel->object().hide();
    scenes().load(GlobalStringsContainer::ARENA);
}

void MainMenuUIHandler::showEquippedItems()
{
    GameStateController& state = profile();

    // A key that the catalogues do not know stands for their first entry, as it does in a match.
    const auto* bike = game().carFactory.getCarModelControllerForKey(state.getEquippedCarKey());
    const int bikeIndex = bike ? bike->getCarIndex() : 0;
    setBikeActive(bikeIndex);
    SetBikeMat(bikeIndex, state.getEquippedSkinIndex(state.getEquippedCarKey()));

    const auto* rider = game().playerFactory.getPlayerModelControllerForKey(state.getEquippedPlayerKey());
    const int riderIndex = rider ? rider->getPlayerIndex() : 0;
    setAppropriateRiderEnabled(riderIndex);
    SetPlayerMat(riderIndex, state.getEquippedSkinIndex(state.getEquippedPlayerKey()));
}

void MainMenuUIHandler::setBikeActive(int bikeIndex)
{
    // -1 stands for no bike, and an empty plate would be left standing without this.
    plate->setActive(bikeIndex != -1);
    showOnly(allBikes, bikeIndex, CurrentBike);
}

void MainMenuUIHandler::setAppropriateRiderEnabled(int PlayerIndex)
{
    showOnly(allRiders, PlayerIndex, CurrentPlayer);
}

// The skin need not be owned, since the skin panel passes previews through here too.
void MainMenuUIHandler::SetBikeMat(int BikeIndex, int MatIndex)
{
    CurrentBike->wearSkin("BikesTex", BikeIndex, MatIndex);
}

void MainMenuUIHandler::SetPlayerMat(int PlayerIndex, int MatIndex)
{
    CurrentPlayer->wearSkin("PlayersTex", PlayerIndex, MatIndex);
}

// The time is in seconds. A button of the main panel may rewind the animation sooner, but that
// does not end this wait, so the rewind then comes a second time.
Routine MainMenuUIHandler::showCarGraphic(int time)
{
    carsAttentionGraphics->show();
    carButtonAnim->play();
    co_await seconds(static_cast<float>(time));
    stopCarButtonAnimation();
}

Routine MainMenuUIHandler::showTrackGraphic(int time)
{
    arenaAttentionGraphics->show();
    arenaButtonAnim->play();
    co_await seconds(static_cast<float>(time));
}

void MainMenuUIHandler::stopCarButtonAnimation()
{
    carButtonAnim->rewind();
}

// The top bar hears of both changes by itself.

void MainMenuUIHandler::TestLevelXp()
{
    profile().addToCurrentXP(testAmount);
}

void MainMenuUIHandler::TestCoins()
{
    profile().addToCoins(testAmount);
}

}  // namespace pellion
