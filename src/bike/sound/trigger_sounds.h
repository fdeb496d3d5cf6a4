#pragma once

#include "core/sound/sound_names.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/behaviour.h"

namespace pellion {

/// Plays any one of the notification clips when the player's bike enters its trigger.
class PlayNotificationSoundWhenPlayerEnters final : public Behaviour, public ContactListener {
    void onTriggerEnter(Collider& other) override;
};

class PlaySfxWhenPlayerEnters final : public Behaviour, public ContactListener {
public:
    Sfx sfxToPlay = Sfx::trigger;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace pellion
