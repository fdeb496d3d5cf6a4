/*
 * Pairs a figure's typing tween with the coin counter's sound, and still types it when there is no
 * sound manager. The tween is returned so that a caller can stop the rattle on its completion.
 */
#include "dragrace/results/counting_text.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/widget_tweens.h"

namespace pellion {

void playCoinCounter()
{
    if (const auto sound = SoundManager::Instance())
        sound->PlayCoinCounter();
}

void stopCoinCounter()
{
    if (const auto sound = SoundManager::Instance())
        sound->StopCoinCounter();
}

Tween& countOut(ui::Text& label, std::string figure, float duration, Ease ease)
{
    stopCoinCounter();
    playCoinCounter();
    return tweenText(label, std::move(figure), duration).ease(ease);
}

}  // namespace pellion
