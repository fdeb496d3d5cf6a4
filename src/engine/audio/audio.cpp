/*
 * Keeps sounds in step with the frames: a run drops the sources that have ended, sends the voices
 * of the rest to the output, then moves them on. Without an output the sources still advance, so
 * they end on time in silence.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace pellion {

Audio& audio()
{
    return world().system<Audio>();
}

Audio::Audio() : System({Phase::Audio}) {}

Audio::~Audio() = default;

void Audio::openSpeakers()
{
    setOutput(AudioOutput::openSpeakers());
    if (!output_)
        logWarning("no sound device: playing in silence");
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output)
{
    output_ = std::move(output);
}

void Audio::stopAllSources()
{
    for (const auto& source : playing_) {
        if (source)
            source->stop();
    }
}

void Audio::run(Phase)
{
    std::erase_if(playing_, [](const auto& source) { return !source || !source->isPlaying(); });
    if (output_)
        sendToOutput();
    // Comes after sending, so that the output gets each source's place before this frame's time is
    // added.
    for (const auto& source : playing_)
        source->advance();
}

void Audio::onApplicationPause(bool paused)
{
    // The next frame starts every voice again where it was.
    if (paused && output_)
        output_->play({});
}

void Audio::sendToOutput()
{
    const SceneObject* ears = listeners_.empty() ? nullptr : &listeners_.back()->object();
    std::vector<Voice> voices;
    for (const auto& source : playing_)
        source->addVoices(ears, voices);
    output_->play(voices);
}

}  // namespace pellion
