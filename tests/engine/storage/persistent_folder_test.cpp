/*
 * Exercises saving on disk when files are damaged, the folder is already in use, or it cannot be
 * created. The fixture's loaded() plays the part of a game that rejects some contents, which makes
 * the folder fall back to its previous copy. Preferences share the folder and are checked through
 * the world's pause and quit, then by reopening the folder to read them back.
 */
#include "engine/storage/data_error.h"
#include "engine/storage/preferences.h"
#include "support/log_capture.h"
#include "support/temporary_save_folder.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace pellion {
namespace {

class PersistentFolderTest : public WorldTest {
protected:
    /// Loads "save" for a reader that refuses whatever starts with "bad".
    std::string loaded()
    {
        // Remains the answer if there is no copy that the reader accepts.
        std::string accepted = "nothing";
        folder_->load("save", [&](std::string_view bytes) {
            if (bytes.starts_with("bad")) {
                // A DataError is how the reader tells the folder to set this copy aside and offer
                // the previous one.
                throw DataError("it is bad");
            }
            // Copies the bytes into a string, so the result does not depend on the view after load
            // returns.
            accepted = bytes;
        });
        return accepted;
    }

    TemporarySaveFolder folder_;
};

TEST_F(PersistentFolderTest, ADamagedFileIsSetAsideAndThePreviousCopyTakesItsPlace)
{
    folder_->write("save", "first");
    // The second write turns "first" into the previous copy, which is the one the load must fall
    // back to.
    folder_->write("save", "bad");
    LogCapture log;

    EXPECT_EQ(loaded(), "first");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(folder_.read("save.damaged-1"), "bad");
    EXPECT_EQ(loaded(), "first") << "found again, though nothing was saved since";
}

TEST_F(PersistentFolderTest, NoDamagedFileIsEverOverwritten)
{
    folder_->write("save", "bad 1");
    folder_->write("save", "bad 2");
    // Both copies are bad, so both are set aside: "bad 2" from the save itself and "bad 1" from
    // the previous copy.
    EXPECT_EQ(loaded(), "nothing");

    folder_->write("save", "bad 3");
    // While this returns true the folder's file operations fail, so "bad 3" cannot be set aside
    // during the load and stays in place.
    folder_->failOperation = [] { return true; };
    EXPECT_EQ(loaded(), "nothing");
    folder_->failOperation = {};
    folder_->write("save", "good");
    // Two good writes are needed: plain rotation would move "bad 3" to the previous copy on the
    // first and replace it on the second. It must turn up as save.damaged-2 instead, beside the
    // older damaged-1.
    folder_->write("save", "better");

    EXPECT_EQ(folder_.read("save.damaged-1"), "bad 2");
    EXPECT_EQ(folder_.read("save.previous.damaged-1"), "bad 1");
    EXPECT_EQ(folder_.read("save.damaged-2"), "bad 3");
}

TEST_F(PersistentFolderTest, ASecondCopyOfTheGameLeavesTheFolderAlone)
{
    folder_->write("save", "mine");
    // Opened on the same path while the first is still alive, so the first keeps its hold and the
    // second may neither write nor remove.
    PersistentFolder second(folder_->path());

    EXPECT_FALSE(folder_->isHeldByAnotherCopy());
    EXPECT_TRUE(second.isHeldByAnotherCopy());
    EXPECT_FALSE(second.write("save", "theirs"));
    second.remove("save");
    EXPECT_EQ(loaded(), "mine");
}

TEST_F(PersistentFolderTest, AFolderThatCannotBeMadeFailsEachSaveAndNothingElse)
{
    folder_->write("file", "in the way");
    // A plain file stands where the parent directory would have to be, so the directory cannot be
    // created.
    PersistentFolder unusable(folder_->pathOf("file/saves"));
    // Starts after the folder was constructed, so the single message counted below belongs to the
    // write.
    LogCapture log;

    EXPECT_FALSE(unusable.write("save", "lost"));
    EXPECT_EQ(log.count("Could not save"), 1);
    EXPECT_EQ(unusable.preferences().getInt("absent", 4), 4);
}

TEST_F(PersistentFolderTest, PreferencesAreWrittenOnPauseAndQuitAndKeepTheirTypes)
{
    preferences().setInt("count", -3);
    // A whole number stored as a float must still read back as a float after the reopening.
    preferences().setFloat("volume", 1);
    world_.setPaused(true);
    EXPECT_THAT(folder_.read("preferences.json"), testing::HasSubstr("count"));
    // Set after the pause, so finding it in the file proves that quitting writes again. The quotes
    // and the non-ASCII letter also test the escaping.
    preferences().setString("name", "Zoë \"Z\"");
    world_.quit();
    EXPECT_THAT(folder_.read("preferences.json"), testing::HasSubstr("name"));

    folder_.reopen();
    EXPECT_EQ(preferences().getInt("count"), -3);
    EXPECT_EQ(preferences().getFloat("volume"), 1);
    EXPECT_EQ(preferences().getString("name"), "Zoë \"Z\"");
    // The key exists but holds a string, so the default 7 is returned.
    EXPECT_EQ(preferences().getInt("name", 7), 7);
}

TEST_F(PersistentFolderTest, DamagedPreferencesAreNeverHalfLoaded)
{
    // The last three begin with a valid "a" before the damage: a cut, a nested object, and a
    // number beyond the int range. Finding "a" afterwards would mean that part of the file had
    // been kept.
    for (const char* damaged : {"", "[]", R"({"a": 1, "b)", R"({"a": 1, "b": {}})", R"({"a": 1, "b": 4000000000})"}) {
        folder_.overwrite("preferences.json", damaged);
        folder_.reopen();
        EXPECT_FALSE(preferences().hasKey("a")) << damaged;
    }
}

}  // namespace
}  // namespace pellion
