/*
 * Picks a tip once, at start. With an empty list, at() throws.
 */
#include "menus/launch/tips_script.h"

#include "engine/base/random.h"

namespace pellion {

void TipsScript::onStart()
{
    tipsText->text = tips.at(effectsRandom().range(0, static_cast<int>(tips.size())));
}

}  // namespace pellion
