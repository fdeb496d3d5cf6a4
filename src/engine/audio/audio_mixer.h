#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pellion {

/// One volume for all the sources that are routed to it.
struct MixerGroup {
    float volume = 1;
    bool mute = false;
};

class AudioMixer {
public:
    /// Applies to the sources that are routed nowhere.
    MixerGroup ungrouped;

    /// Made when first asked for; it lasts as long as the mixer.
    MixerGroup& group(std::string_view name) { return groups_[std::string(name)]; }

private:
    std::map<std::string, MixerGroup> groups_;
};

}  // namespace pellion
