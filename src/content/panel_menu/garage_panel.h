#pragma once

#include "content/panel_menu/panel_menu.h"

namespace pellion {

class CarStatePanelHandler;

/// The garage of bikes, riders and their skins.
void addGaragePanel(PanelMenu& menu);

/// The card of the browsed bike's stats, hidden.
CarStatePanelHandler& addCarStatsPanel(ui::Builder canvas);

}  // namespace pellion
