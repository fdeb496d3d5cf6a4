#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Makes the button of its object click.
class PlayButtonClickSound final : public Behaviour {
    void onStart() override;
};

/// Makes the toggle of its object click, whichever way it is switched.
class PlaySoundOnToggle final : public Behaviour {
    void onStart() override;
};

}  // namespace pellion
