#pragma once

#include "engine/tween/tween.h"

#include <string>

namespace pellion {

namespace ui {
class Text;
}

void playCoinCounter();
void stopCoinCounter();

/// Types a figure to the rattle of the coin counter, which starts afresh. The rattle goes on until it is stopped.
Tween& countOut(ui::Text& label, std::string figure, float duration, Ease ease);

}  // namespace pellion
