#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace pellion {

/// One clip as it should be heard right now.
struct Voice {
    std::uint64_t id = 0;  // the same from frame to frame for as long as it plays on
    AudioClip clip;
    float time = 0;  // seconds into the clip
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 left to 1 right
    bool loop = false;
};

/// A sound device. It only follows the game, which never asks it anything, so play is the same without one.
/// Only one may be open at a time.
class AudioOutput {
public:
    /// Empty when the machine has no sound device.
    static std::unique_ptr<AudioOutput> openSpeakers();
    /// A device that mixes into memory when `record` asks it to.
    static std::unique_ptr<AudioOutput> openRecorder();
    ~AudioOutput();

    /// Makes these the voices that are heard: new ones start at their time, and those left out stop.
    void play(std::span<const Voice> voices);

    /// The recorder's next stretch of sound, left and right by turns.
    std::vector<float> record(float seconds);

private:
    struct Device;

    AudioOutput();
    static std::unique_ptr<AudioOutput> open(void* handle, const int* attributes);

    std::unique_ptr<Device> device_;
};

}  // namespace pellion
