#pragma once

#include "arena/hud/kesto_game_play_ui_manager.h"
#include "arena/match/kesto_game_manager.h"
#include "arena/match/match_setup.h"
#include "content/theme/builder.h"

#include <functional>

namespace pellion {

/// The markers of the riders, the flag and the goal. Add them before the HUD, whose minimap shows them too.
void addTargetIndicators(ui::Builder hud);
void addMatchHud(ui::Builder hud, KestoGamePlayUIManager& screens, KestoGameManager& match, MatchSetup& setup);
/// The pause, the revive offer and the nitro offer.
void addInterruptions(ui::Builder panels, KestoGamePlayUIManager& screens);
void addEndPanels(ui::Builder panels, KestoGamePlayUIManager& screens);

/// A picture in front of rays, in the next slot of a dialog. Answers the picture.
ui::Builder addPrize(ui::Builder dialog, std::string picture, Vec2 size = {170, 170});

/// Has a button call one of the HUD's operations.
template <class Operation>
ui::Builder bindTo(KestoGamePlayUIManager& screens, Operation operation, ui::Builder button)
{
    return button.onClick(screens, std::bind_front(operation, &screens));
}

}  // namespace pellion
