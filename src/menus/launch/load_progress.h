#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace pellion {

/// Loads a scene in the background, and shows how far it is on a bar and in whole percent. Either may be empty.
Routine loadSceneShowingProgress(std::string sceneName, Ref<ui::Slider> bar, Ref<ui::Text> percentText);

}  // namespace pellion
