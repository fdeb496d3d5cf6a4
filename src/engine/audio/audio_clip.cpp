/*
 * Keeps one shared record for each sound name, to which the clips of that name merely point.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/clip_reader.h"
#include "engine/base/data_folder.h"
#include "engine/base/fault.h"

#include <unistd.h>

#include <map>
#include <optional>

namespace pellion {

struct AudioClip::Info {
    std::string name;
    std::string file;
    std::optional<float> length;  // read from the file when first asked for
};

AudioClip::AudioClip(std::string_view name)
{
    // Entries are never removed and a map does not move them, so the pointers stay valid. Equal
    // names share an entry, which is why comparing pointers compares sounds.
    static std::map<std::string, Info, std::less<>> known;

    auto found = known.find(name);
    if (found == known.end()) {
        const Info info{std::string(name), dataPath("sounds/" + std::string(name) + ".ogg")};
        // Checked here so that a misspelt name fails where the clip is made, not when it is
        // played.
        if (access(info.file.c_str(), R_OK) != 0)
            throw Fault("there is no sound \"" + info.name + "\"");
        found = known.emplace(name, info).first;
    }
    info_ = &found->second;
}

std::string AudioClip::name() const
{
    return info_ ? info_->name : "";
}

std::string AudioClip::file() const
{
    return info_ ? info_->file : "";
}

float AudioClip::length() const
{
    if (!info_)
        return 0;
    // Stored in the shared record, so the file is opened for this once for all copies: 88200
    // frames at 44100 a second give 2 seconds.
    if (!info_->length) {
        const ClipReader reader(info_->file);
        info_->length = static_cast<float>(reader.frames()) / static_cast<float>(reader.rate());
    }
    return *info_->length;
}

}  // namespace pellion
