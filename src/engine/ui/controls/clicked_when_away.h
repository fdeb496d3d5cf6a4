#pragma once

#include "engine/scene/behaviour.h"

namespace pellion::ui {

/// Clicks the button on its object when the application loses the player's attention, if the button can be reached
/// then. On a pause button, the player comes back to the paused game rather than into the middle of play.
class ClickedWhenAway final : public Behaviour {
private:
    void onApplicationPause(bool paused) override;
};

}  // namespace pellion::ui
