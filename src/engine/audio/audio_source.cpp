/*
 * Keeps a source's clip and one-shots at their place in time, and describes them as voices for an
 * output to sound. `begin` makes each playback and enters the source in the audio system's list;
 * `advance` then moves the playbacks on by `Time::step`, and `addVoices` turns them into voices.
 * Both heed `isHeld`, so a held source is silent but keeps its place. `addVoices` also updates the
 * distance and speed behind the doppler shift, so it counts on one call a step.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <utility>

namespace pellion {
namespace {

constexpr float maxPitch = 10;
constexpr float inaudible = 0.001f;   // a gain that is not worth decoding for
constexpr float speedOfSound = 343;   // metres a second
constexpr float teleportSpeed = 200;  // metres a second: anything faster was moved, and has no doppler shift
constexpr float dopplerSmoothing = 0.3f;
constexpr float widestPan = 0.8f;  // a sound in one ear only is tiring

}  // namespace

void AudioSource::play()
{
    // The waiting start time is used up even when `begin` refuses, and a refusal also ends what
    // was playing.
    main_ = begin(clip, std::exchange(startTime_, 0));
}

void AudioSource::playOneShot(AudioClip shot)
{
    // Only a shot that `advance` has not moved yet stands at 0, so a repeat is also dropped while
    // the source is held.
    const auto isTwin = [&](const Playback& other) { return other.clip == shot && other.time == 0; };
    if (std::ranges::any_of(oneShots_, isTwin))
        return;
    if (const auto playback = begin(shot, 0))
        oneShots_.push_back(*playback);
}

void AudioSource::stop()
{
    main_.reset();
    oneShots_.clear();
    lastDistance_.reset();
}

void AudioSource::setTime(float seconds)
{
    // Starting anew gives a new id, so the output takes it for another voice and starts it at this
    // time.
    if (main_)
        main_ = begin(main_->clip, seconds);
    else
        startTime_ = seconds;
}

void AudioSource::onEnable()
{
    if (playOnEnable && !main_)
        play();
}

void AudioSource::onDisable()
{
    stop();
}

std::optional<AudioSource::Playback> AudioSource::begin(AudioClip played, float from)
{
    // Not `isRunning`: a behaviour may play a source that is about to be enabled together with it.
    if (!played || !isEnabled() || !object().isActiveInHierarchy())
        return std::nullopt;

    const float start = clamp(from, 0.0f, played.length());
    Audio& system = audio();
    if (std::ranges::find(system.playing_, this, &Ref<AudioSource>::get) == system.playing_.end())
        system.playing_.emplace_back(this);
    return Playback{++system.voicesStarted_, played, start};
}

bool AudioSource::isHeld() const
{
    // Put this way round, the test also holds a source whose pitch is not a number.
    return !(pitch > 0) || (audio().listenerPaused && !ignoreListenerPause);
}

void AudioSource::advance()
{
    if (isHeld())
        return;

    const double elapsed = Time::step * std::min(pitch, maxPitch);
    for (Playback& shot : oneShots_)
        shot.time += elapsed;
    std::erase_if(oneShots_, [](const Playback& shot) { return shot.time >= shot.clip.length(); });

    if (!main_)
        return;
    main_->time += elapsed;
    // In a clip of 2 seconds, 2.5 goes on at 0.5, so no time is lost at the seam.
    if (loop)
        main_->time = std::fmod(main_->time, main_->clip.length());
    else if (main_->time >= main_->clip.length())
        main_.reset();
}

void AudioSource::addVoices(const SceneObject* ears, std::vector<Voice>& voices)
{
    const MixerGroup& route = group ? *group : audio().mixer.ungrouped;
    Voice shared{.gain = clamp01(volume) * route.volume, .pitch = std::min(pitch, maxPitch)};
    if (!ignoreListenerVolume)
        shared.gain *= clamp01(audio().listenerVolume);
    // This comes before the mute check, so the distance is followed while the source is unheard.
    if (ears && spatialBlend > 0)
        placeInSpace(*ears, shared);
    if (mute || route.mute || isHeld() || shared.gain < inaudible)
        return;

    const auto add = [&](const Playback& playback, bool loops) {
        Voice& voice = voices.emplace_back(shared);
        voice.id = playback.id;
        voice.clip = playback.clip;
        voice.time = static_cast<float>(playback.time);
        voice.loop = loops;
    };
    if (main_)
        add(*main_, loop);
    for (const Playback& shot : oneShots_)
        add(shot, false);
}

void AudioSource::placeInSpace(const SceneObject& ears, Voice& voice)
{
    const Vec3 offset = object().position() - ears.position();
    const float distance = glm::length(offset);

    // With the default distances, 2 m gives 0.5, and 1000 m gives 0.001 * 0.5 = 0.0005, which is
    // inaudible.
    float falloff = distance > minDistance ? minDistance / distance : 1;
    if (distance > maxDistance)
        falloff *= maxDistance / distance;
    voice.gain *= lerp(1.0f, falloff, spatialBlend);

    // Close by, a sound surrounds the listener instead of flipping from ear to ear.
    const float side = glm::dot(offset, ears.right()) / std::max({distance, minDistance, 0.1f});
    voice.pan = side * widestPan * clamp01(spatialBlend);

    // The first step has no earlier distance and so counts as standing still.
    const float speed = (distance - lastDistance_.value_or(distance)) / Time::step;
    lastDistance_ = distance;
    if (std::abs(speed) < teleportSpeed)
        recedingSpeed_ = lerp(recedingSpeed_, speed, dopplerSmoothing);
    // The limit keeps the divisor between 143 and 543; moving away is positive and lowers the
    // pitch.
    const float shift = clamp(recedingSpeed_ * dopplerLevel * spatialBlend, -teleportSpeed, teleportSpeed);
    voice.pitch *= speedOfSound / (speedOfSound + shift);
}

}  // namespace pellion
