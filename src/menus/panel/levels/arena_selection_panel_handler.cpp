/*
 * Fills a scrolling list with one cell for each level of section 0, and turns the cells' presses
 * into a match or an unlock offer. The cells are made once at the start, and each later opening
 * plays their entry again. `placeKeys` reads the open levels from the play buttons, so it runs
 * after the cells have refreshed their state.
 */
#include "menus/panel/levels/arena_selection_panel_handler.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "menus/panel/car_state_panel_handler.h"
#include "menus/panel/hud_panel_handler.h"
#include "menus/panel/levels/arena_levels.h"
#include "menus/panel/levels/arena_selection_ui_cell.h"
#include "menus/panel/main_menu_ui_handler.h"
#include "menus/panel/permenent_ui_panel_handler.h"

namespace pellion {
namespace {

// The key list is emptied along with hiding the cap, so a button that loses the key stops
// listening for it.
void giveKey(SceneObject& button, const char* key, bool given)
{
    button.get<ui::Button>()->keys = given ? std::vector<std::string>{key} : std::vector<std::string>{};
    button.findChild("keyCap")->setActive(given);
}

}  // namespace

// While there are no cells yet, both the loop and `placeKeys` do nothing; `populateCells` then
// plays the entries and places the keys itself.
void ArenaSelectionPanelHandler::panelEnabled()
{
    PermenentUIPanelHandler::Instance->carStatsPanel->object().hide();
    PermenentUIPanelHandler::Instance->hud->backButton->show();
    // Hiding the panel took the cells back to before their entry.
    for (const auto& cell : selectionUICells)
        cell->DoAnimation();
    placeKeys();
}

void ArenaSelectionPanelHandler::populateCells()
{
    for (const LevelModelController* level : levelsOfSection(0)) {
        const auto cell = instantiate(cellTemplate, scrollRect->content).get<ArenaSelectionUICell>();
        // Level 2 adds ".2" to the names of the cell and its two buttons, which tells the copies
        // of one template apart.
        for (const auto& widget : {Ref<SceneObject>(cell->object()), cell->playNowBtn, cell->videoUnlockBtn})
            widget->name += "." + toText(level->getLevelNumber());
        // Set before `DoAnimation`, which looks the level up by this key.
        cell->levelKey = level->getKey();
        showPictureIfFound(*cell->levelImage, "LevelThumbs/" + level->getKey());
        cell->DoAnimation();
        selectionUICells.push_back(cell);
    }
    placeKeys();
}

void ArenaSelectionPanelHandler::arenaPlayNowBtnClicked(const std::string& levelKey)
{
    MainMenuUIHandler::instance->arenaSelectPressed = true;
    // Stored before loading, so that the profile already names the level when the match scene
    // comes up.
    profile().setSelectedLevel(levelKey);
    MainMenuUIHandler::instance->loadGamePlay();
}

// An unknown key offers nothing. After an unlock all cells are refreshed, which also moves the
// keys on.
void ArenaSelectionPanelHandler::doubleVideoButtonPressed(const std::string& levelKey)
{
    if (const auto* level = game().levelFactory.getLevelControllerByKey(levelKey))
        offerLevelUnlock(*level, [self = Ref<ArenaSelectionPanelHandler>(*this)] { self->resetAllButtonStates(); });
}

void ArenaSelectionPanelHandler::resetAllButtonStates()
{
    for (const auto& cell : selectionUICells)
        cell->resetStatus();
    placeKeys();
}

/// Return plays the newest open level and U unlocks the first closed one; no other cell shows either key.
void ArenaSelectionPanelHandler::placeKeys()
{
    // The cells stand in level order, so the last open one is the newest and the first closed one
    // is next. With 0 to 2 open out of five, Return goes to 2 and U to 3; with all open, no cell
    // gets U.
    Ref<ArenaSelectionUICell> newest;
    Ref<ArenaSelectionUICell> nextClosed;
    for (const auto& cell : selectionUICells) {
        if (cell->playNowBtn->isActive())
            newest = cell;
        else if (!nextClosed)
            nextClosed = cell;
    }
    for (const auto& cell : selectionUICells) {
        giveKey(*cell->playNowBtn, "Return", cell == newest);
        giveKey(*cell->videoUnlockBtn, "U", cell == nextClosed);
    }
}

}  // namespace pellion
