/*
 * Refreshes the text from the game's menu XP level when enabled and after each new-level event.
 */
#include "progression/xp/xp_level_text_script.h"

#include "core/global_game_manager.h"
#include "engine/base/number_text.h"
#include "engine/ui/text.h"
#include "menus/highway/level_selection_ui_handler.h"

namespace pellion {

void XPLevelTextScript::onCreate()
{
    xpText = object().get<ui::Text>();
}

void XPLevelTextScript::onEnable()
{
    whileEnabled(LevelSelectionUIHandler::OnNewLevelUnlockedEvent, [this] { UpgradeXP(); });
    // A level gained while this was disabled is picked up here.
    UpgradeXP();
}

void XPLevelTextScript::UpgradeXP()
{
    xpText->text = toText(game().GetCurrentXPLevel());
}

}  // namespace pellion
