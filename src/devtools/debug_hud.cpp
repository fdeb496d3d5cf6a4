/*
 * Shows the frame rate: onUpdate adds up pictures and time while showRate waits, and showRate
 * divides the two after each interval and starts again from zero.
 */
#include "devtools/debug_hud.h"

#include "engine/base/number_text.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace pellion {

void DebugHUD::onCreate()
{
    countedPictures_ = picturesDrawn();
    countedAt_ = std::chrono::steady_clock::now();
    start(showRate());
}

void DebugHUD::onUpdate()
{
    const auto now = std::chrono::steady_clock::now();
    // The exchange leaves the new count behind for the next update to subtract.
    frames += static_cast<int>(picturesDrawn() - std::exchange(countedPictures_, picturesDrawn()));
    duration += std::chrono::duration<float>(now - std::exchange(countedAt_, now)).count();
}

Routine DebugHUD::showRate()
{
    float shownRate = 0;
    while (true) {
        frames = 0;
        duration = 0;
        co_await seconds(updateInterval);

        // 30 pictures in 0.5 s give 60; the test avoids a division by zero.
        const float rate = duration > 0 ? static_cast<float>(frames) / duration : 0;
        if (std::abs(rate - shownRate) >= 0.01f) {
            text->text = toFixed(rate, 2) + " FPS";
            shownRate = rate;
        }
    }
}

}  // namespace pellion
