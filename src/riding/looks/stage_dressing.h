#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// In its first frame, when the run manager has chosen the environment and lit it, sets the street lamps, windows and
/// road surface to match, and brings in that environment's surroundings.
class StageDressing final : public Behaviour {
public:
    std::vector<Template> surroundings;  // by environment

private:
    void onStart() override;
};

}  // namespace pellion
