#pragma once

#include <cstdint>

namespace pellion {

/// The game's clock, in seconds. "Real" time counts frames, not the wall clock, so a run can be repeated.
class Time {
public:
    /// The real length of every frame, and the scaled length of every physics step.
    static constexpr float step = 1.0f / 60;

    /// The scaled length of this frame; inside a physics step, `step`.
    static float delta() { return state_.inPhysicsStep ? step : state_.delta; }
    static double now() { return state_.now; }
    static double realNow() { return static_cast<double>(state_.frame) / 60; }
    static float sinceSceneLoad() { return static_cast<float>(state_.now - state_.sceneLoadedAt); }
    static std::uint64_t frame() { return state_.frame; }

    /// 0 freezes play. A change holds from the next frame, and outlives a scene load.
    static float scale() { return state_.scale; }
    static void setScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

    /// How far the clock is from the last physics step to the next, from 0 to 1.
    static float physicsBlend() { return static_cast<float>(state_.physicsBacklog); }

private:
    friend class World;
    friend class SceneManager;

    struct State {
        std::uint64_t frame;
        double now;
        double sceneLoadedAt;
        double physicsBacklog;  // in steps
        float delta;
        float scale;
        bool inPhysicsStep;
    };

    static inline State state_{.scale = 1};
};

}  // namespace pellion
