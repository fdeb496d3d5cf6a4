#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

namespace ui {
class Image;
}

/// Brings in the selected level's arena and the player's bike, and then starts the match.
class MatchSetup final : public Behaviour {
public:
    Ref<ui::Image> mapImage;  // gets the arena's plan

private:
    void onStart() override;
    Routine startMatch();
};

}  // namespace pellion
