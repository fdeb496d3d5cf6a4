/*
 * Checks that the four save files bring the game back as it was, or else as it was shipped, when
 * writes fail or files are damaged. A test notes the memory with stores(), plays on, and compares
 * after relaunch(). In between, some tests make folder operations fail through failOperation or
 * overwrite files with cut or altered bytes.
 */
#include "content/managers/data_managers.h"
#include "core/profile/data_deletion_script.h"
#include "core/profile/global_data_handler.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record_file.h"
#include "support/game_test.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <array>

namespace pellion {
namespace {

// Tests use these positions as numbers and pair them with stores(), so the two orders have to stay
// the same: 1 is the garage and 3 the game state.
const std::array<std::string, 4> saveFiles = {LevelDataAsset::fileName, GarageDataAsset::fileName,
                                              GlobalGameDataAsset::fileName, GlobalDataHandler::gameStateFileName};

class SavingTest : public GameTest {
protected:
    /// What memory holds of each save file, in the order of `saveFiles`.
    static std::array<std::string, 4> stores()
    {
        auto levels = manager().levelData.snapshot();
        return {writeJson([&](Fields& field) { field("levels", levels); }),
                writeJson([](Fields& field) { field("bikes", manager().garageData.bikes); }),
                writeJson([](Fields& field) { progress().fields(field); }),
                writePropertyList(gameState().stateModel.gameStateTable)};
    }

    /// Changes something in each of the four files, and saves them.
    static void playOn()
    {
        selectLevel(CurrentStageype::CITY, progress().currentLevel);
        manager().UnlockNextLevel(CurrentStageype::CITY);
        ++manager().garageData.bikes[1].engineIncrementValue;
        ++progress().scores.endlessModeHighScore;
        manager().payForPurchase(1);
    }

    static std::string replaced(std::string text, std::string_view part, std::string_view with)
    {
        // Only the first match is replaced. A part that does not occur makes find() return npos
        // and replace() throw, so a test cannot go on with unaltered text.
        return text.replace(text.find(part), part.size(), with);
    }
};

TEST_F(SavingTest, EverythingStoredComesBackAfterAPause)
{
    playOn();
    manager().UnlockBikeByIndex(2);
    progress().SetOpponentDetails({"Vera", "240", "Comet"}, ModeType::RAIN, CurrentStageype::SNOW);
    progress().controllerSettings.steering = Steering::TILT;
    progress().xPLevelData.GetXPLevelIfUpgraded(1234.5f);
    manager().GetCurrentEnvironmentRewards()->ClaimReward(3);
    const auto before = stores();

    // No SaveData() call follows the changes above, so the pause has to write whatever they left
    // in memory.
    world_.setPaused(true);
    world_.setPaused(false);
    relaunch();

    EXPECT_EQ(stores(), before);
    EXPECT_TRUE(manager().GetCurrentEnvironmentRewards()->isRewardClaimed(3));
}

TEST_F(SavingTest, MissionProgressIsSavedAsZeroAndLeftAloneInMemory)
{
    selectLevel(CurrentStageype::BEACH, 1).totalMissions[0].currentProgress = 4;
    manager().SaveData();
    // Saving must zero the count in what it writes and not in the live level, or a mission under
    // way would lose its progress.
    EXPECT_EQ(manager().levelDetails->totalMissions[0].currentProgress, 4);

    relaunch();
    EXPECT_EQ(selectLevel(CurrentStageype::BEACH, 1).totalMissions[0].currentProgress, 0);
}

TEST_F(SavingTest, WhicheverFileOperationFailsEachFileIsWhollyOldOrWhollyNew)
{
    manager().SaveData();
    // A disk that fails once, and one that stays failed, as it is for a game that was killed there.
    for (const bool staysFailed : {false, true}) {
        // The hook counts the folder operations of a round, and the loop ends once failing has
        // passed that count: with 12 operations, rounds 1 to 12 each fail at a different one.
        // Starting operations at 1 lets the first round run.
        for (int failing = 1, operations = 1; failing <= operations; ++failing) {
            const auto before = stores();
            operations = 0;
            folder_->failOperation = [&] { return ++operations == failing || (staysFailed && operations > failing); };
            playOn();
            const auto after = stores();
            relaunch();

            const auto loaded = stores();
            for (std::size_t i = 0; i < loaded.size(); ++i) {
                ASSERT_TRUE(loaded[i] == before[i] || loaded[i] == after[i]) << saveFiles[i] << " at " << failing;
            }
            // After a lasting failure nothing later is written, so new coins beside an old garage
            // would mean that the payment was stored first and the bike lost.
            if (staysFailed && loaded[3] == after[3]) {
                EXPECT_EQ(loaded[1], after[1]) << "the coins went before the bike came, at " << failing;
            }
        }
    }
    EXPECT_THAT(folder_.fileNames(), testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
}

TEST_F(SavingTest, CoinsThatAFullDiskRefusedAreWrittenAtTheQuit)
{
    const int coins = gameState().getCurrentCoins();
    folder_->failOperation = [] { return true; };
    gameState().addToCoins(70);
    folder_->failOperation = {};
    world_.quit();

    relaunch();
    EXPECT_EQ(gameState().getCurrentCoins(), coins + 70);
}

TEST_F(SavingTest, ADamagedFileGivesWayToItsPreviousCopyAndElseToTheShippedData)
{
    const auto shipped = stores();
    playOn();
    const auto earlier = stores();
    playOn();
    // After two calls of playOn() the files hold the second state and their previous copies the
    // first. Damaging the files brings back the first; damaging them again leaves no earlier copy
    // to use, so the shipped data returns.
    for (const auto& expected : {earlier, shipped}) {
        for (const std::string& name : saveFiles) {
            const std::string bytes = folder_.read(name);
            folder_.overwrite(name, bytes.substr(0, bytes.size() * 2 / 3));
        }
        LogCapture log;
        relaunch();
        EXPECT_EQ(stores(), expected);
        EXPECT_EQ(log.count("set aside as"), 4);
    }
}

TEST_F(SavingTest, AGameStateThatTheGameCannotServeIsNeverHalfLoaded)
{
    const auto seed = stores()[3];
    // The 9999 differs from the seed, so coins taken over from a file that is otherwise refused
    // would show in the comparison.
    const std::string rich = replaced(seed, "<string>500<", "<string>9999<");
    // Each pair breaks one rule: a value's type, its sign, the range of int, a key that must be
    // present, an item key without its number, a level key that is not numeric, a flag that is
    // neither true nor false, and a string where a dictionary belongs.
    const std::pair<const char*, const char*> damages[] = {
        {"<string>100</string>", "<integer>100</integer>"},
        {"<string>100<", "<string>-1<"},
        {"<string>100<", "<string>99999999999<"},
        {"<key>lives<", "<key>lifes<"},
        {"<string>Bike_0<", "<string>Bike<"},
        {"<string>0_0<", "<string>x_0<"},
        {"<string>false<", "<string>maybe<"},
        {"<dict />", "<dict><key>Bike_0</key><string>flat</string></dict>"},
    };
    for (const auto& [part, with] : damages) {
        folder_.overwrite(saveFiles[3], replaced(rich, part, with));
        relaunch();
        EXPECT_EQ(stores()[3], seed) << with;
    }
}

TEST_F(SavingTest, AWellFormedFileWithAValueOutOfRangeIsRefusedWhole)
{
    const auto shipped = stores();
    manager().SaveData();
    const std::string good = folder_.read(saveFiles[2]);

    // The same file with one byte of its content set to 99, and a checksum to match. Each such file is either
    // refused, or safe to use.
    constexpr std::size_t contentStart = 9;
    // In a file of 200 bytes the loop alters positions 9 to 191, one at a time.
    constexpr std::size_t checksumSize = 8;
    int refused = 0;
    for (std::size_t i = contentStart; i < good.size() - checksumSize; ++i) {
        std::string bytes = good.substr(0, good.size() - checksumSize);
        bytes[i] = 99;
        folder_.overwrite(saveFiles[2], bytes + checksumOf(bytes));
        const GlobalGameDataAsset before = progress();
        progress().LoadData();

        // A refused file is gone from its place, which is how the test tells refusal from
        // acceptance.
        if (!folder_->exists(saveFiles[2])) {
            ++refused;
            EXPECT_EQ(stores(), shipped) << i;
        }
        // These calls work with the loaded numbers, so an accepted value that lies beyond its
        // table would show here.
        manager().GetCurrentBike();
        manager().ResetMissionProgress();
        progress().xPLevelData.GetNextXPLevel();
        EXPECT_TRUE(manager().levelData.GetLevelDetailsByID(manager().GetTotalUnlockedLevelOfCurrentEnvironment() - 1));
        // The old progress is put back so that one altered byte does not carry over to the next.
        progress() = before;
    }
    EXPECT_GT(refused, 0);
}

TEST_F(SavingTest, AGarageSavedBeforeABikeWasAddedIsMergedByName)
{
    auto& bikes = manager().garageData.bikes;
    const std::string lastName = bikes.back().bikeName;
    bikes = {bikes.front(), bikes.back()};
    // The ID now matches the bike's place in the short list. A merge by ID or position would
    // unlock the second bike of the full garage instead of the last, whose ID is 6.
    bikes[1].bikeID = 1;
    bikes[1].unlocked = true;
    manager().garageData.SaveData();

    relaunch();
    const GarageDataAsset& garage = manager().garageData;
    EXPECT_EQ(garage.GetTotalUnlockedBikes(), 2);
    EXPECT_EQ(garage.bikes.back().bikeName, lastName);
    EXPECT_TRUE(garage.bikes.back().unlocked);
    EXPECT_EQ(garage.bikes.back().bikeID, 6);
}

TEST_F(SavingTest, ADuplicateManagerNeverSavesItsShippedDataOverThePlayers)
{
    playOn();
    const auto played = stores();
    build(addDataManagers);
    // The pause comes before a frame is stepped, when the duplicate may still be present, and must
    // not make it write.
    world_.setPaused(true);
    world_.setPaused(false);
    stepFrames();
    EXPECT_EQ(findComponents<GlobalGameManager>().size(), 1u);

    relaunch();
    EXPECT_EQ(stores(), played);
}

TEST_F(SavingTest, DeletedDataLeavesNoCopyAndNeverComesBack)
{
    const int seedCoins = gameState().getCurrentCoins();
    playOn();
    playOn();
    manager().carFactory.buyThisCar("Bike_2");
    manager().levelFactory.setLevelIsWon("0_3");
    manager().tutorialCompleted();
    // Two rounds of play have left previous copies, and this adds a file set aside as damaged; all
    // of them have to go.
    folder_.overwrite(saveFiles[0] + ".damaged-1", "old");

    createObject("button").add<DataDeletionScript>().ClearData();
    EXPECT_THAT(folder_.fileNames(), testing::ElementsAre("preferences.json"));
    EXPECT_FALSE(manager().carFactory.getIfCarIsBought("Bike_2"));
    EXPECT_FALSE(manager().levelFactory.isLevelUnlocked("0_3"));

    // A price of -1 adds a coin and saves again, which would bring deleted data back if memory
    // still held it.
    manager().payForPurchase(-1);
    relaunch();
    EXPECT_EQ(gameState().getCurrentCoins(), seedCoins + 1);
    EXPECT_FALSE(gameState().isCarBought("Bike_2"));
    EXPECT_FALSE(manager().levelData.GetIfCityLevelWon(0));
    EXPECT_EQ(progress().cityModeUnlockedLevels, 1);
    EXPECT_TRUE(manager().isTutorialLevel);
}

}  // namespace
}  // namespace pellion
