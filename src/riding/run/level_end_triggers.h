#pragma once

#include "core/enumerations.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// On the finish point's trigger. It only announces the player: a career level ends through its missions.
class FinishPointScript final : public Behaviour, public ContactListener {
public:
    static inline Event<LevelCompletedResult> OnFinishPointTriggeredEvent;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Ends the ride as won when its object is shown.
class LevelCompleteAfterCutscene final : public Behaviour {
private:
    void onEnable() override;
};

}  // namespace pellion
