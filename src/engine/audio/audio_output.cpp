/*
 * Sounds a list of voices through OpenAL. Each call of play() brings the complete list: channels
 * whose voice is gone are destroyed, new voices get a channel, and each channel then follows its
 * voice's gain, pitch and pan. Short clips are decoded whole into buffers that channels share,
 * while long ones are streamed, each channel decoding its own in small chunks. A stream is fed
 * only by these calls, so they must keep coming. The same path serves the speakers and a recorder
 * that renders into memory.
 */
#include "engine/audio/audio_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/clip_reader.h"

namespace pellion {
namespace {

constexpr float streamedFrom = 10;    // seconds: longer clips are decoded as they play
constexpr int chunkFrames = 4096;     // about a tenth of a second
// At 44100 frames a second a full queue of 32 * 4096 = 131072 frames lasts nearly three seconds.
constexpr int queuedChunks = 32;      // enough to play on through a scene load
// Must outpace playback for the queue to grow: at 60 updates a second, two chunks bring 491520
// frames.
constexpr int chunksPerUpdate = 2;    // keeps each frame's share of the decoding small
// Counted in calls of play(), so a minute holds at 60 updates a second.
constexpr int keptUpdates = 3600;     // a decoded clip is freed after a minute of silence
constexpr int recordingRate = 44100;  // frames a second

/// Decodes up to `frames` into a new buffer. Gives 0 at the clip's end.
ALuint decodeBuffer(ClipReader& reader, int frames)
{
    const std::vector<float> samples = reader.read(frames);
    if (samples.empty()) {
        return 0;
    }
    std::vector<ALshort> packed(samples.size());
    // Without the clamp a sample beyond full scale would not fit 16 bits: 1.2 * 32767 is 39320.
    std::ranges::transform(samples, packed.begin(),
                           [](float sample) { return static_cast<ALshort>(std::clamp(sample, -1.0f, 1.0f) * 32767); });

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // OpenAL copies the samples, so `packed` may go out of scope.
    alBufferData(buffer, format, packed.data(), static_cast<ALsizei>(packed.size() * sizeof(ALshort)), reader.rate());
    return buffer;
}

/// One clip sounding on the device.
class Channel {
public:
    /// Plays `wholeClip`, or streams the voice's clip when that is 0.
    Channel(const Voice& voice, ALuint wholeClip)
    {
        alGenSources(1, &source_);
        // The position is relative to the listener and serves only to pan; with no rolloff,
        // distance does not change the gain.
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
        if (wholeClip != 0) {
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(wholeClip));
            // A voice may begin in mid-clip, as when its channel is made again after a pause.
            alSourcef(source_, AL_SEC_OFFSET, voice.time);
        } else {
            stream_.emplace(voice.clip.file());
            stream_->seek(voice.time);
        }
    }

    // The channel owns its source, and a copy would delete it a second time. The map therefore
    // builds channels in place.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ~Channel()
    {
        // Stopping marks the queued chunks as played, which lets them be unqueued and deleted. A
        // whole clip's buffer is left to the device, since other channels may share it.
        alSourceStop(source_);
        if (stream_) {
            dropPlayedChunks();
        }
        alDeleteSources(1, &source_);
    }

    void follow(const Voice& voice)
    {
        alSourcef(source_, AL_GAIN, voice.gain);
        alSourcef(source_, AL_PITCH, voice.pitch);
        // Places the sound on a unit half circle in front of the listener: a pan of 0.6 gives
        // (0.6, 0, -0.8). The pan must lie within -1 to 1, or the root has no value.
        alSource3f(source_, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
        if (stream_) {
            // A stream loops by seeking its reader; AL_LOOPING would repeat just the queued
            // chunks.
            refill(voice.loop);
        } else {
            alSourcei(source_, AL_LOOPING, voice.loop);
        }

        // A whole clip that has stopped is over; a stream that has stopped ran dry, and goes on.
        const ALint state = property(AL_SOURCE_STATE);
        // The played chunks are already gone from the queue here, so a stream that has ended
        // without looping has none left and is not started again.
        if (state == AL_INITIAL || (stream_ && state == AL_STOPPED && property(AL_BUFFERS_QUEUED) > 0)) {
            alSourcePlay(source_);
        }
    }

private:
    ALint property(ALenum name) const
    {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    void dropPlayedChunks()
    {
        for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    void refill(bool loop)
    {
        // Played chunks still count as queued until they are removed, and would keep new ones out.
        dropPlayedChunks();
        for (int i = 0; i < chunksPerUpdate && property(AL_BUFFERS_QUEUED) < queuedChunks; ++i) {
            if (const ALuint buffer = decodeBuffer(*stream_, chunkFrames)) {
                alSourceQueueBuffers(source_, 1, &buffer);
            } else if (loop) {
                // The rewind takes one of this update's turns and queues nothing; the next turn
                // decodes from the start. The bounded loop also ends for a clip without samples.
                stream_->seek(0);
            }
        }
    }

    ALuint source_ = 0;
    // Set only for a streamed clip, and so also tells the two kinds of channel apart.
    std::optional<ClipReader> stream_;
};

// OpenAL's extension functions are looked up by name at run time; the caller must give the type
// that belongs to the name.
template <typename Function>
Function extension(const char* name)
{
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

}  // namespace

struct AudioOutput::Device {
    struct DecodedClip {
        // 0 while the clip is not decoded, be it not yet or no longer.
        ALuint buffer = 0;
        int silentUpdates = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, DecodedClip> decoded{};
    std::map<std::uint64_t, Channel> channels{};  // by voice

    // Gives 0 for a clip that is to be streamed. Each call also marks the clip as in use, so it
    // has to be made for sounding voices in every update.
    ALuint bufferOf(const AudioClip& clip)
    {
        if (clip.length() >= streamedFrom) {
            return 0;
        }
        auto& [buffer, silentUpdates] = decoded[clip.name()];
        silentUpdates = 0;
        if (buffer == 0) {
            ClipReader reader(clip.file());
            buffer = decodeBuffer(reader, reader.frames());
        }
        return buffer;
    }

    void freeSilentClips()
    {
        for (auto& [name, clip] : decoded) {
            // A clip that any voice still uses has its count reset in the same update, so a buffer
            // freed here is attached to no channel.
            if (clip.buffer != 0 && ++clip.silentUpdates > keptUpdates) {
                alDeleteBuffers(1, &clip.buffer);
                clip.buffer = 0;
            }
        }
    }
};

std::unique_ptr<AudioOutput> AudioOutput::openSpeakers()
{
    // OpenAL reads pairs of key and value up to a closing 0.
    const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return open(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<AudioOutput> AudioOutput::openRecorder()
{
    // A loopback device plays to no speaker and renders on request. record() relies on this
    // format: two floats for each frame, at recordingRate.
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           recordingRate,
                                           0};
    return open(extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr), attributes.data());
}

std::unique_ptr<AudioOutput> AudioOutput::open(void* handle, const int* attributes)
{
    auto* device = static_cast<ALCdevice*>(handle);
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The al functions act on the current context, so this comes before any source or buffer is
    // made.
    alcMakeContextCurrent(context);
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    output->device_.reset(new Device{device, context});
    return output;
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput()
{
    // The order matters: OpenAL does not delete a buffer that a source still uses, and both need
    // the context, which in turn must go before its device.
    device_->channels.clear();
    for (const auto& [name, clip] : device_->decoded) {
        // Clips that were freed earlier have buffer 0, which OpenAL ignores.
        alDeleteBuffers(1, &clip.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
}

void AudioOutput::play(std::span<const Voice> voices)
{
    std::erase_if(device_->channels, [&](const auto& channel) {
        return std::ranges::find(voices, channel.first, &Voice::id) == voices.end();
    });
    for (const Voice& voice : voices) {
        // bufferOf() runs even for a voice that has its channel already, which keeps its clip from
        // being freed. The channel itself is built only for a new id.
        const auto [channel, isNew] = device_->channels.try_emplace(voice.id, voice, device_->bufferOf(voice.clip));
        channel->second.follow(voice);
    }
    device_->freeSilentClips();
}

// Needs an output from openRecorder(). The sound moves on only by what is rendered here: half a
// second is 22050 frames, or 44100 floats with left and right in turn.
std::vector<float> AudioOutput::record(float seconds)
{
    const int frames = static_cast<int>(std::lround(seconds * recordingRate));
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device_->device, samples.data(), frames);
    return samples;
}

}  // namespace pellion
