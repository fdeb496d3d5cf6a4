/*
 * The first frame sets the time scale to 0, and the click handler registered there sets it back to
 * 1.
 */
#include "core/behaviours/time_scale_switches.h"

#include "engine/ui/controls/button.h"

namespace pellion {

void DisableObjectAfterOkPressed::onStart()
{
    okButton = object().getInChildren<ui::Button>();
    okButton->onClick.add(*this, [this] { OkButtonClicked(); });
    Time::setScale(0);
}

void DisableObjectAfterOkPressed::OkButtonClicked()
{
    Time::setScale(1);
    object().hide();
}

}  // namespace pellion
