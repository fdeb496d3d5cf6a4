/*
 * Loads the shipped drag race table, then loads altered copies whose first opponent rides a bike
 * index outside the garage, and expects a DataError that names the file and the reason. The copies
 * are read from a temporary data folder, while the garage is the one the running game already
 * holds.
 */
#include "content/dragrace/race_table.h"

#include "engine/base/data_folder.h"
#include "engine/storage/data_error.h"
#include "engine/storage/files.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace pellion {
namespace {

using RaceTableTest = GameTest;

// Refused as the table loads, with its file named, and not later as a missing model when the race builds the bike.
TEST_F(RaceTableTest, AnOpponentOnABikeThatTheGarageLacksIsRefused)
{
    EXPECT_NO_THROW(RaceTable::load());

    const std::string shipped = dataFolder();
    const std::string table = readDataFile("tables/drag_race.json");
    // The search text is exactly ten characters long, which is the length replaced below.
    const std::size_t firstBike = table.find("\"bike\": 0,");
    ASSERT_NE(firstBike, std::string::npos);
    const std::filesystem::path edited = folder_->pathOf("data");
    std::filesystem::create_directories(edited / "tables");
    setDataFolder(edited);

    // These are the nearest wrong values on either side of the valid range, 0 to size - 1.
    for (const int bike : {-1, static_cast<int>(manager().garageData.bikes.size())}) {
        // Starting from the untouched text keeps firstBike valid in both turns.
        std::string wrong = table;
        wrong.replace(firstBike, 10, "\"bike\": " + std::to_string(bike) + ",");
        std::ofstream(edited / "tables" / "drag_race.json") << wrong;
        try {
            RaceTable::load();
            ADD_FAILURE() << "bike " << bike << " was taken";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("drag_race.json"),
                                                     testing::HasSubstr("a bike that the garage does not have")));
        }
    }
    // The data folder is a global setting, so it must be put back for later tests. The ASSERT that
    // can leave early stands before the switch.
    setDataFolder(shipped);
}

}  // namespace
}  // namespace pellion
