#pragma once

#include "content/theme/builder.h"

namespace pellion {

/// A hidden dialog, "settingsPanel", for sound, graphics, controls and privacy. Show it; it closes itself.
ui::Builder addSettingsPanel(ui::Builder canvas);

/// The same with only sound and graphics, which are safe to change in the middle of a match.
ui::Builder addShortSettingsPanel(ui::Builder canvas);

/// Two rows of a form, for the music and for the effects, each with a volume and a switch.
void addSoundSettings(ui::Builder form);

}  // namespace pellion
