#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace pellion {

/// Decodes a sound file. Private to this folder.
class ClipReader {
public:
    /// Throws a `Fault` when the file cannot be read.
    explicit ClipReader(const std::string& file);

    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }
    int frames() const { return static_cast<int>(info_.frames); }

    void seek(float seconds);
    /// The samples of up to `count` frames; none at the end.
    std::vector<float> read(int count);

private:
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

}  // namespace pellion
