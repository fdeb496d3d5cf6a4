#pragma once

#include <string>
#include <string_view>

namespace pellion {

/// Names a sound of data/sounds. Cheap to make and to copy: nothing is decoded until it is heard.
class AudioClip {
public:
    AudioClip() = default;
    /// By resource path, such as "ui/click". Throws a `Fault` when there is no such sound.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty for an empty clip.
    std::string name() const;
    std::string file() const;
    /// In seconds; 0 for an empty clip.
    float length() const;

private:
    struct Info;

    Info* info_ = nullptr;
};

}  // namespace pellion
