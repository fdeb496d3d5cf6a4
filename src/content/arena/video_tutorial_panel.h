#pragma once

#include "arena/tutorial/tutorial_ui_manager.h"
#include "content/theme/builder.h"

namespace pellion {

/// The panel menu's "tutorialPanel", hidden. Show its object and call `panelEnabled`.
TutorialUIManager& addVideoTutorialPanel(ui::Builder parent);

}  // namespace pellion
