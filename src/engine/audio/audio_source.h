#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace pellion {

struct MixerGroup;
struct Voice;

/// Plays its clip, and any number of one-shots on top of it. It ignores the time scale, and stops when disabled.
class AudioSource final : public Component {
public:
    AudioClip clip;    // a change takes hold at the next `play`
    float volume = 1;  // 0 to 1
    float pitch = 1;   // speed of playing, up to 10
    bool loop = false;
    bool mute = false;  // it still plays on, unheard
    bool playOnEnable = false;

    float spatialBlend = 0;   // 0 sounds the same everywhere, 1 comes from the object
    float minDistance = 1;    // metres: at full volume up to here, then half as loud at twice the distance
    float maxDistance = 500;  // metres: dies away fast beyond here
    float dopplerLevel = 1;

    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    const MixerGroup* group = nullptr;  // from `audio().mixer`

    AudioSource() = default;
    explicit AudioSource(AudioClip initialClip) : clip(initialClip) {}

    /// From the start, or from the time that was set while it stood still.
    /// Does nothing without a clip, when disabled or on a hidden object.
    void play();
    /// Overlaps whatever else this source is playing. Twice in one frame counts once: it would only be louder.
    void playOneShot(AudioClip shot);
    /// One-shots too.
    void stop();

    /// Also while only one-shots are left, and while the listener is paused.
    bool isPlaying() const { return main_ || !oneShots_.empty(); }

    /// Seconds into the clip.
    float time() const { return main_ ? static_cast<float>(main_->time) : startTime_; }
    void setTime(float seconds);

private:
    friend class Audio;

    struct Playback {
        std::uint64_t id;
        AudioClip clip;
        double time;
    };

    void onEnable() override;
    void onDisable() override;

    std::optional<Playback> begin(AudioClip played, float from);
    bool isHeld() const;
    void advance();
    void addVoices(const SceneObject* ears, std::vector<Voice>& voices);
    void placeInSpace(const SceneObject& ears, Voice& voice);

    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
    float startTime_ = 0;
    std::optional<float> lastDistance_;
    float recedingSpeed_ = 0;  // metres a second, smoothed
};

}  // namespace pellion
