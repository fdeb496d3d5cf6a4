#pragma once

#include "engine/base/color.h"
#include "engine/scene/behaviour.h"

#include <optional>

// Behaviours that remember how their object began, and put that back.

namespace pellion {

namespace ui {
class Graphic;
}

/// When disabled, returns to the local pose that it was created with.
class MoveToStartingPostionOnDisable final : public Behaviour {
public:
    bool isRect = true;          // a widget gets back its position only
    bool resetRotation = false;  // has no effect: `isRect` decides

private:
    void onCreate() override;
    void onDisable() override;

    Vec3 startingPosition{0};
    Quat startingRotation{1, 0, 0, 0};
};

/// When disabled, returns to the local pose of its first frame.
class ResetToStartingTransformOnDisable final : public Behaviour {
private:
    void onStart() override;
    void onDisable() override;

    std::optional<Vec3> startingPOsition;  // none before the first frame
    Quat startingRotation{1, 0, 0, 0};
};

/// Remembers the colour that the text, or else the image, on its object has in the first frame.
class ResetColorObject final : public Behaviour {
public:
    void ResetColor();

private:
    void onStart() override;

    Ref<ui::Graphic> graphic_;
    Color startingColor;
};

}  // namespace pellion
