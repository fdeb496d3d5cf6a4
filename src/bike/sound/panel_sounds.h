#pragma once

#include "core/sound/sound_names.h"
#include "engine/scene/behaviour.h"

namespace pellion {

class AudioSource;

/// Plays an effect, or the player's next taunt, a while after each time that it is shown.
class PlaySoundWhenShown final : public Behaviour {
public:
    bool playPlayerTaunt = false;
    float delayBeforePlaying = 1;  // scaled seconds
    Sfx sfxToPlay = Sfx::boom;

    void PlaySound();

private:
    void onEnable() override;
};

/// Chimes as its star lands, even while the game is paused.
class PlayStarSound final : public Behaviour {
    void onEnable() override;
    Routine chime();
};

/// Swooshes whenever the designer tween of its object plays, even while the game is paused.
class PlaySwooshSound final : public Behaviour {
public:
    void PlaySound();

private:
    void onCreate() override;

    Ref<AudioSource> source_;
};

}  // namespace pellion
