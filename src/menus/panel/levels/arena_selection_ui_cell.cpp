/*
 * Shows one level, known by its key alone. The level is looked up at each use, so the cell holds
 * no lock state that could grow old. `DoAnimation` writes the texts, starts the entry and
 * refreshes the state, while button presses pass the key on to the list's panel.
 */
#include "menus/panel/levels/arena_selection_ui_cell.h"

#include "core/global_game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/number_text.h"
#include "engine/tween/designer_tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "menus/panel/levels/arena_selection_panel_handler.h"
#include "menus/panel/main_menu_ui_handler.h"

namespace pellion {

void ArenaSelectionUICell::onStart()
{
    videoUnlockBtn->get<ui::Button>()->onClick.add(*this, [this] { videoButtonPressed(); });
    playNowBtn->get<ui::Button>()->onClick.add(*this, [this] { playButtonPressed(); });
}

void ArenaSelectionUICell::onDisable()
{
    // Rewound on hiding, so that the next entry starts from its beginning.
    if (tweenAnimation)
        tweenAnimation->rewind();
}

const LevelModelController& ArenaSelectionUICell::level() const
{
    // The key has to be in the catalogue, as `at` does not create a missing entry.
    return game().levelFactory.allLevelModelControllers.at(levelKey);
}

float ArenaSelectionUICell::entryDelay() const
{
    // Level 0 starts at once and level 3 after half a second.
    return static_cast<float>(LevelFactory::getLevelNumberFromKey(levelKey)) / 6;
}

void ArenaSelectionUICell::DoAnimation()
{
    titleText->text = level().getLevelName();
    // Levels count from 0 but are shown from 1.
    numberText->text = toText(level().getLevelNumber() + 1);
    tweenAnimation->play();
    resetStatus();
}

void ArenaSelectionUICell::resetStatus()
{
    // One test drives both buttons, so exactly one of them is active; the list's `placeKeys`
    // relies on this.
    const bool isUnlocked = level().getIfUnlocked();
    videoUnlockBtn->setActive(!isUnlocked);
    playNowBtn->setActive(isUnlocked);
    lockedMark->setActive(!isUnlocked);
    wonMark->setActive(level().getIfWon());
}

void ArenaSelectionUICell::videoButtonPressed()
{
    MainMenuUIHandler::instance->arenaSelectionPanel->doubleVideoButtonPressed(levelKey);
}

void ArenaSelectionUICell::playButtonPressed()
{
    MainMenuUIHandler::instance->arenaSelectionPanel->arenaPlayNowBtnClicked(levelKey);
}

void ArenaSelectionUICell::onTweenStarted()
{
    playEffect(Sfx::speedBrake);
}

}  // namespace pellion
