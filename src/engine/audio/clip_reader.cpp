/*
 * Wraps a libsndfile handle that is closed with its reader, counting in frames: one sample for
 * each channel.
 */
#include "engine/audio/clip_reader.h"

#include <algorithm>

#include "engine/base/fault.h"

namespace pellion {

ClipReader::ClipReader(const std::string& file) : file_(sf_open(file.c_str(), SFM_READ, &info_), sf_close)
{
    if (!file_) {
        throw Fault("cannot read " + file + ": " + sf_strerror(nullptr));
    }
}

void ClipReader::seek(float seconds)
{
    // Multiplied as doubles, since a float cannot hold every frame number of a long file.
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * rate());
    sf_seek(file_.get(), std::min(frame, info_.frames), SEEK_SET);
}

std::vector<float> ClipReader::read(int count)
{
    std::vector<float> samples(static_cast<size_t>(count) * channels());
    // Fewer frames may come than were asked for, so the unfilled tail is cut off.
    samples.resize(sf_readf_float(file_.get(), samples.data(), count) * channels());
    return samples;
}

}  // namespace pellion
