/*
 * Connects each look to the toggle on its own object at creation, and connects nothing if there is
 * no toggle.
 */
#include "menus/settings/toggle_looks.h"

namespace pellion {

void ChangeImageBasedOnToggle::onCreate()
{
    m_Toggle = object().get<ui::Toggle>();
    m_Image = object().get<ui::Image>();
    // The picture set in the scene serves as the off look.
    offSprite = m_Image->sprite;
    if (m_Toggle)
        m_Toggle->onValueChanged.add(*this, [this](bool on) { UpdateToggleImage(on); });
}

void SetTextColorBasedOnToggle::onCreate()
{
    m_Toggle = object().get<ui::Toggle>();
    if (m_Toggle)
        m_Toggle->onValueChanged.add(*this, [this](bool on) { UpdateText(on); });
}

}  // namespace pellion
