#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// A hidden dialog named "controlsPanel" in which the player chooses how to ride. Show it; it closes itself.
/// Add it after whatever it has to cover.
ui::Builder addControllerSettingsPanel(ui::Builder canvas);

}  // namespace pellion
