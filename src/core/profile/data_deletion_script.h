#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Behind the button that deletes the player's data.
class DataDeletionScript final : public Behaviour {
public:
    /// Deletes the preferences and the save files with all their older copies, and starts a new profile.
    void ClearData();
};

}  // namespace pellion
