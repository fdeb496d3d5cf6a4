#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/system.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pellion {

class AudioListener;
class AudioOutput;
class AudioSource;

/// Moves every playing source on with the frames, in real time, and tells the device what to sound.
/// Its settings outlive a scene load.
class Audio final : public System {
public:
    float listenerVolume = 1;     // 0 to 1, over everything
    bool listenerPaused = false;  // sources hold their place in silence
    AudioMixer mixer;

    Audio();
    ~Audio() override;

    /// Until this is called, and on a machine with no sound device, the game plays in silence.
    void openSpeakers();
    void setOutput(std::unique_ptr<AudioOutput> output);

    void stopAllSources();

private:
    friend class AudioListener;
    friend class AudioSource;

    void run(Phase) override;
    void onApplicationPause(bool paused) override;
    void sendToOutput();

    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioListener*> listeners_;
    std::vector<Ref<AudioSource>> playing_;
    std::uint64_t voicesStarted_ = 0;
};

/// The current world's sound.
Audio& audio();

}  // namespace pellion
