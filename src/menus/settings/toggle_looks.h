#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"

namespace pellion {

/// Swaps the picture on its object whenever the toggle there changes.
class ChangeImageBasedOnToggle final : public Behaviour {
public:
    ui::Sprite onSprite;

    // Taken when created.
    ui::Sprite offSprite;
    Ref<ui::Image> m_Image;
    Ref<ui::Toggle> m_Toggle;

    void UpdateToggleImage(bool isToggleOn) { m_Image->sprite = isToggleOn ? onSprite : offSprite; }

private:
    void onCreate() override;
};

/// Follows the toggle on its object, but leaves its text's colour as it is.
class SetTextColorBasedOnToggle final : public Behaviour {
public:
    bool basedOnImage = false;
    Ref<SceneObject> selectedImage;
    Color toggleColor{0, 1, 0, 1};
    Color defaultColor;
    Ref<ui::Toggle> m_Toggle;  // taken when created

    void UpdateText(bool /*isToggleOn*/) {}

private:
    void onCreate() override;
};

}  // namespace pellion
