#pragma once

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace pellion {

class TheoraReader;

/// Plays silent clips, "videos/<resource>.ogv" of the data folder, into a texture. It decodes only what is drawn.
class VideoPlayer final : public Effect {
public:
    bool loops = false;  // otherwise the last picture stays

    VideoPlayer();
    ~VideoPlayer() override;

    /// In seconds. Here and in `play`, a missing or damaged clip is a fault.
    static float lengthOf(std::string_view resource);

    void play(std::string_view resource);

    /// The picture stays as it is.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    /// The same texture for every clip; black before the first.
    const TexturePtr& texture() const { return texture_; }

    void advance(float seconds) override;
    void collect(DrawList&) override {}

private:
    void showCurrentPicture();

    std::unique_ptr<TheoraReader> reader_;
    TexturePtr texture_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace pellion
