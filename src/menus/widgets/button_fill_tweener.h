#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace pellion {

/// Fills the image on its object over and over while it is shown.
class ButtonFillTweener final : public Behaviour {
public:
    Ref<ui::Image> image;  // taken when created

private:
    void onCreate() override { image = object().get<ui::Image>(); }
    void onEnable() override;
    void onDisable() override;
};

}  // namespace pellion
