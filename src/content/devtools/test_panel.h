#pragma once

#include "content/theme/builder.h"

namespace pellion {

class GameplayTestScript;

/// The frame rate, and a TEST button that unfolds the sliders and the outcome buttons.
GameplayTestScript& addTestPanel(ui::Builder parent);

/// A small button of the developer tools.
ui::Builder addToolButton(ui::Builder parent, std::string name, std::string words, std::function<void()> action);
ui::Builder addSceneButton(ui::Builder parent, std::string name, std::string words, std::string scene);

}  // namespace pellion
