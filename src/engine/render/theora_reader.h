#pragma once

#include "engine/render/image.h"

#include <memory>

namespace pellion {

/// Decodes the first stream of an Ogg file, which must be Theora video. A failure to open it is a fault.
class TheoraReader {
public:
    explicit TheoraReader(const std::string& file);
    ~TheoraReader();

    /// In seconds.
    float length() const;

    /// Moves to the picture that shows at `time`. False when that is the one it was at already.
    bool seek(float time);
    Image picture() const;

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder_;
    std::vector<std::vector<unsigned char>> frames_;  // still compressed
    int current_ = -1;
};

}  // namespace pellion
