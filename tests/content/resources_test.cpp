/*
 * Walks the resource folders on disk and loads what it finds by name, so a new model, picture,
 * sound or video is covered without being listed here. A resource passes when it yields content,
 * not merely when it opens.
 */
#include "engine/audio/audio_clip.h"
#include "engine/base/data_folder.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "support/world_test.h"

#include <filesystem>

namespace pellion {
namespace {

std::vector<std::string> resourcesIn(std::string_view folder)
{
    const std::filesystem::path root = dataPath(folder);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Loaders take names relative to their folder and without extension: "bikes/a.png" becomes
        // "bikes/a".
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // An empty folder would let the loops below pass without checking anything.
    EXPECT_FALSE(names.empty()) << folder;
    return names;
}

using ShippedResources = WorldTest;

// That each scene finds what it names is in the play-through whole_game/every_scene.
TEST_F(ShippedResources, AllLoad)
{
    for (const std::string& name : resourcesIn("models"))
        EXPECT_FALSE(Model::load(name)->nodes.empty()) << name;
    for (const std::string& name : resourcesIn("pictures"))
        EXPECT_FALSE(Texture::load(name)->decode().bytes.empty()) << name;
    for (const std::string& name : resourcesIn("sounds"))
        EXPECT_GT(AudioClip(name).length(), 0) << name;
    // Videos must last longer than four seconds, a stricter rule than for sounds.
    for (const std::string& name : resourcesIn("videos"))
        EXPECT_GT(VideoPlayer::lengthOf(name), 4) << name;
}

}  // namespace
}  // namespace pellion
