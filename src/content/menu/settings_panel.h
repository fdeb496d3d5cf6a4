#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// A hidden dialog, "settingsPanel", for sound, graphics, controls and privacy. Show it; it closes itself.
ui::Builder addSettingsPanel(ui::Builder canvas);

/// Two rows of a form, for the music and for the effects, each with a volume and a switch.
void addSoundSettings(ui::Builder form);

}  // namespace pellion
