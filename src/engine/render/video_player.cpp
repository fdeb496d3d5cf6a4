/*
 * Plays a video onto a texture and decodes only pictures that are drawn. `advance` just moves the
 * clock; the texture's `beforeUse` hook then has the reader seek to that time, and replaces the
 * pixels only if the frame has changed.
 */
#include "engine/render/video_player.h"

#include "engine/base/data_folder.h"
#include "engine/render/theora_reader.h"

namespace pellion {
namespace {

std::string fileOf(std::string_view resource)
{
    return dataPath("videos/" + std::string(resource) + ".ogv");
}

}  // namespace

VideoPlayer::VideoPlayer()
{
    Image black({1, 1});
    black.bytes.back() = 255;
    texture_ = Texture::fromImage(std::move(black));
    texture_->mipmapped = false;
    // The texture is shared and may outlive the player, hence the reference that is tested before
    // use.
    texture_->beforeUse = [player = Ref<VideoPlayer>(this)] {
        if (player)
            player->showCurrentPicture();
    };
}

VideoPlayer::~VideoPlayer() = default;

float VideoPlayer::lengthOf(std::string_view resource)
{
    return TheoraReader(fileOf(resource)).length();
}

void VideoPlayer::play(std::string_view resource)
{
    reader_ = std::make_unique<TheoraReader>(fileOf(resource));
    time_ = 0;
    playing_ = true;
}

void VideoPlayer::advance(float seconds)
{
    if (!playing_)
        return;
    time_ += seconds;
    if (time_ >= reader_->length()) {
        // A loop keeps the time that ran over: 10.2 in a video of 10 seconds goes on at 0.2.
        time_ = loops ? time_ - reader_->length() : reader_->length();
        playing_ = loops;
    }
}

void VideoPlayer::showCurrentPicture()
{
    if (reader_ && reader_->seek(time_))
        texture_->edit() = reader_->picture();
}

}  // namespace pellion
