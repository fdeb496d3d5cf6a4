/*
 * Subscribes to the button or toggle on the same object at start, and plays the click effect on
 * each event.
 */
#include "bike/sound/widget_sounds.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/controls/toggle.h"

namespace pellion {

void PlayButtonClickSound::onStart()
{
    object().get<ui::Button>()->onClick.add(*this, [] { playEffect(Sfx::buttonClick); });
}

void PlaySoundOnToggle::onStart()
{
    object().get<ui::Toggle>()->onValueChanged.add(*this, [] { playEffect(Sfx::buttonClick); });
}

}  // namespace pellion
