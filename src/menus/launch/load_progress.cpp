/*
 * Starts a background load and copies its progress to the widgets once a frame until it is done.
 */
#include "menus/launch/load_progress.h"

#include "engine/base/number_text.h"
#include "engine/scene/scene_manager.h"

namespace pellion {

Routine loadSceneShowingProgress(std::string sceneName, Ref<ui::Slider> bar, Ref<ui::Text> percentText)
{
    const auto load = scenes().loadInBackground(sceneName);
    while (!load->isDone) {
        if (bar)
            bar->setValue(load->progress);
        // The cast cuts off the fraction: a progress of 0.437 shows as 43.
        if (percentText)
            percentText->text = toText(static_cast<int>(load->progress * 100));
        co_await nextFrame();
    }
}

}  // namespace pellion
