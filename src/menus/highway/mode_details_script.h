#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellion {

/// Names the selected bike each time that it is shown.
class ModeDetailsScript final : public Behaviour {
public:
    Ref<ui::Text> bikeText;
    Ref<ui::Image> bikeSprite;

private:
    void onEnable() override;
};

/// The widgets of a panel that sums up a mode.
struct ModeDetailsUI {
    Ref<SceneObject> modeDetailsUI;
    Ref<SceneObject> wholeUIParent;
    Ref<ui::Image> modeImage;
    Ref<ui::Image> wayImage;
    Ref<ui::Text> modeText;
    Ref<ui::Text> wayText;
};

}  // namespace pellion
