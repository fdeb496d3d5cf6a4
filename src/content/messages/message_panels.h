#pragma once

#include "content/theme/builder.h"

namespace pellion {

class MessagingSystem;
class YalMessagingSystem;

/// Adds a canvas with every panel that `YalMessagingSystem` is asked for, above the scene's other canvases.
YalMessagingSystem& addMessagePanels(SceneObject& scene, int sortOrder = 60);

/// Adds the plain dialog, hidden. Each of its buttons closes it; add whatever else they are to do.
MessagingSystem& addMessageDialog(ui::Builder canvas);

}  // namespace pellion
