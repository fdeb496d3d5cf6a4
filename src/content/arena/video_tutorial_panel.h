#pragma once

#include "content/theme/builder.h"
#include "menus/panel/tutorial_ui_manager.h"

namespace pellion {

/// The panel menu's "tutorialPanel", hidden. Show its object and call `panelEnabled`.
TutorialUIManager& addVideoTutorialPanel(ui::Builder parent);

}  // namespace pellion
