#pragma once

#include "engine/scene/behaviour.h"

#include <chrono>

namespace pellion {

namespace ui {
class Text;
}

/// Shows the frame rate. The game steps at a fixed rate, so it counts drawn pictures against the wall clock.
class DebugHUD final : public Behaviour {
public:
    static inline Ref<DebugHUD> debugHUD;  // nothing sets it yet

    Ref<ui::Text> text;
    float updateInterval = 0.5f;  // scaled seconds, so the text stands still in a frozen game

    // Of the present interval.
    int frames = 0;
    float duration = 0;  // seconds

private:
    void onCreate() override;
    void onUpdate() override;
    Routine showRate();

    std::uint64_t countedPictures_ = 0;
    std::chrono::steady_clock::time_point countedAt_;
};

}  // namespace pellion
