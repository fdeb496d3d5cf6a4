// Feeds every reader of outside files mangled copies of a good one. The sanitizer build finds what goes wrong inside.
// PELLION_FUZZ_SECONDS turns each short run into a long one.
#include "core/configuration.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/net/zip_archive.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/property_list.h"
#include "engine/storage/record_file.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <chrono>
#include <filesystem>

namespace pellion {
namespace {

using namespace std::string_literals;

// Makes one to three random edits, the upper end of a range being excluded. It stops early once
// the text is empty, since no position is left to edit.
std::string mangled(std::string bytes, Random& random)
{
    // The entries with zero bytes need the s suffix: as plain literals they would end at the first
    // zero.
    static const std::vector<std::string> awkward = {
        "\xff\xff\xff\xff", "\xff\xff\xff\x7f", "\0\0\xc0\x7f"s, "\0\0\0\0"s, "-1", "2147483647", "1e999", "<dict>",
        "</dict>",          "<array/>",         "<true/>",       "null",      "[",  "{",          "\"",    "../"};

    for (int edits = random.range(1, 4); edits > 0 && !bytes.empty(); --edits) {
        // The size is read anew at each call, because an edit changes the length.
        const auto anywhere = [&] { return random.range(0, static_cast<int>(bytes.size())); };
        const int at = anywhere();
        const std::string& token = awkward[random.range(0, static_cast<int>(awkward.size()))];
        switch (random.range(0, 5)) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.range(0, 8))); break;
        // Overwrites in place, but near the end fewer bytes are left than the token has, and the
        // text grows.
        case 1: bytes.replace(at, token.size(), token); break;
        case 2: bytes.insert(at, token); break;
        case 3: bytes.erase(at, random.range(1, 64)); break;
        // Copies up to 64 bytes from one place to another, which repeats or nests parts of the
        // format.
        default: bytes.insert(at, bytes.substr(anywhere(), 64));
        }
    }
    return bytes;
}

class Fuzzing : public GameTest {
protected:
    /// `read` may refuse its bytes with a `Refusal`, and must do nothing worse.
    template <class Refusal = DataError>
    void fuzz(const std::string& good, const std::function<void(const std::string&)>& read)
    {
        const char* setting = std::getenv("PELLION_FUZZ_SECONDS");
        // Without the setting the end is already reached, and the loop stops after its minimum of
        // 25 rounds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(setting ? *parseInt(setting) : 0);
        setPrintedLogLevel(LogLevel::Error);
        folder_->syncToDisk = false;

        // The fixed seed gives the same edits for the same good bytes, so a reported round number
        // can be reached again.
        Random random(1);
        int round = 0;
        for (; round < 25 || std::chrono::steady_clock::now() < end; ++round) {
            try {
                // An exception of another type than Refusal is not caught here and fails the test.
                read(mangled(good, random));
            } catch (const Refusal&) {
            }
            // Faults are collected apart from exceptions, so a reader that refuses its bytes must
            // also have recorded none.
            ASSERT_EQ(takeFaults(), std::vector<std::string>()) << "round " << round;
        }
        std::printf("%d rounds\n", round);
    }

    /// The game starts on this file alone, and can then answer for the player's choices.
    void launchOn(const char* file, const std::string& bytes)
    {
        // The file is replaced before the relaunch, because the game reads it while starting.
        folder_->remove(file);
        folder_.overwrite(file, bytes);
        relaunch();
        // The answers are not compared with anything. Asking makes the game use the loaded values,
        // so that a bad number or bike index shows up in this round.
        gameState().getCurrentCoins();
        gameState().getCurrentXPLevel();
        manager().GetCurrentBike();
    }
};

TEST_F(Fuzzing, TheGameStartsOnAnyGameStateFile)
{
    gameState().addToCoins(5);
    const char* file = "GameStateData.plist";
    fuzz(folder_.read(file), [&](const std::string& bytes) { launchOn(file, bytes); });
}

TEST_F(Fuzzing, TheGameStartsOnAnySaveFileWithAGoodChecksum)
{
    manager().SaveData();
    for (const char* file : {"GlobalDataFile.file", "garageDetailsFile.file", "LevelDetailsFile.file"}) {
        const std::string good = folder_.read(file);
        // The checksum is the tail of the file, and the checksum of an empty text tells its
        // length. Mangling the content alone and adding a matching checksum gets the bytes past
        // that check and into the reader.
        const std::string content = good.substr(0, good.size() - checksumOf("").size());
        fuzz(content, [&](const std::string& bytes) { launchOn(file, bytes + checksumOf(bytes)); });
        // The next file has to be tried without the last mangled copy of this one beside it.
        folder_->remove(file);
    }
}

TEST_F(Fuzzing, TheGameStartsOnAnyPreferences)
{
    const std::string good = R"({"Tutorial": 1, "isSound": 0.5, "PlayerName": "Kim"})";
    fuzz(good, [&](const std::string& bytes) { launchOn("preferences.json", bytes); });
}

TEST_F(Fuzzing, APropertyListThatIsReadCanBeWrittenAndReadAgain)
{
    fuzz(readDataFile("StaticData.plist"), [](const std::string& bytes) {
        const std::string written = writePropertyList(parsePropertyList(bytes));
        // A refusal in the first parse is fine, but here it would be swallowed by fuzz() as well,
        // so the expectation turns it into a failure.
        EXPECT_NO_THROW(parsePropertyList(written));
    });
}

TEST_F(Fuzzing, AConfigurationIsTakenOrRefused)
{
    fuzz(readDataFile("config.json"), [&](const std::string& bytes) {
        folder_.overwrite("config.json", bytes);
        loadConfiguration(folder_->pathOf("config.json"));
    });
}

TEST_F(Fuzzing, AnArchiveWritesNothingOutsideItsFolder)
{
    const std::string good = makeZip({{"pictures/a.png", std::string(300, 'a')}, {"b.png", "b"}});
    const auto before = folder_.fileNames();
    fuzz<ZipError>(good, [&](const std::string& bytes) {
        unpackZip(bytes, folder_->pathOf("unpacked"));
        // With the target folder gone, a name that differs from the earlier list belongs to a file
        // written outside it.
        std::filesystem::remove_all(folder_->pathOf("unpacked"));
        ASSERT_EQ(folder_.fileNames(), before);
    });
}

}  // namespace
}  // namespace pellion
