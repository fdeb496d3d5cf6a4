#pragma once

#include "content/panel_menu/panel_menu.h"

// The parts of the panel menu.
namespace pellion {

/// The camera, the neon hall, and the showcase of bikes and riders.
void addNeonStage(PanelMenu& menu);

void addMainPanel(PanelMenu& menu);
void addLevelListPanel(PanelMenu& menu);
void addSectionPanel(PanelMenu& menu);

/// The top bar, the shop, the settings and the loading screen, which outlive the scene.
void addPersistentUi(SceneObject& scene);

}  // namespace pellion
