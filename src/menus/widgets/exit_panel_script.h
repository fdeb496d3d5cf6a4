#pragma once

#include "engine/scene/behaviour.h"

namespace pellion {

/// Shows its first child, the exit dialog, while the back key is held.
class ExitPanelScript final : public Behaviour {
public:
    void ExitYesButtonClick();

private:
    void onUpdate() override;
};

}  // namespace pellion
