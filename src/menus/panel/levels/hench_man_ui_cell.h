#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
}

struct LevelModelController;

/// A level as its opponent's portrait, which is crossed out once the level is won.
class HenchManUICell final : public Behaviour {
public:
    Ref<ui::Image> crossImage;
    Ref<ui::Image> thumb;
    Ref<ui::Image> lockSprite;
    const LevelModelController* controller = nullptr;

    void setController(const LevelModelController& level) { controller = &level; }
    void resetIcon();
};

}  // namespace pellion
