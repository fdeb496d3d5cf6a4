/*
 * Seeks through a short clip that is red and then blue, checks the middle pixel of each picture,
 * and checks that files which cannot be played throw a Fault.
 */
#include "engine/base/data_folder.h"
#include "engine/base/fault.h"
#include "engine/render/theora_reader.h"

#include <gtest/gtest.h>

namespace pellion {
namespace {

TEST(Video, SeeksForwardAndBack)
{
    TheoraReader clip(dataPath("../tests/engine/render/red_then_blue.ogv"));
    EXPECT_NEAR(clip.length(), 2, 0.35);

    // The times jump ahead, back and far past the end, where the last picture stays. Channel 0 is
    // red and 2 is blue.
    for (const auto& [time, brightChannel] : {std::pair(0.0f, 0), {1.55f, 2}, {0.65f, 0}, {9.0f, 2}}) {
        EXPECT_TRUE(clip.seek(time));
        // Seeking to the same time again yields no new picture, which the result tells.
        EXPECT_FALSE(clip.seek(time));
        const Image picture = clip.picture();
        ASSERT_EQ(picture.size, Pixels(40, 24));
        EXPECT_GT(picture.at(20, 12)[brightChannel], 240) << time;
        // 2 - brightChannel picks the opposite one of red and blue. The limits leave room for
        // lossy compression.
        EXPECT_LT(picture.at(20, 12)[2 - brightChannel], 15) << time;
    }
}

TEST(Video, AFileThatIsNoVideoIsAFault)
{
    EXPECT_THROW(TheoraReader(dataPath("models/traffic/bus.glb")), Fault);
    EXPECT_THROW(TheoraReader(dataPath("videos/missing.ogv")), Fault);
}

}  // namespace
}  // namespace pellion
