/*
 * Checks that a level order cached in the preferences is parsed when the services are added.
 */
#include "services/remote_config/remote_config_script.h"
#include "support/services_test.h"

namespace pellion {
namespace {

using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, CachedValuesAreAppliedAndPiecesThatAreNoNumbersSkipped)
{
    preferences().setInt("DataFetched", 1);
    // The double space gives an empty piece, and "x" is no number.
    preferences().setString("LevelOrder", "3 5  x 1");
    addServices();
    EXPECT_EQ(RemoteConfigScript::levelsOrder, std::vector({3, 5, 1}));
    EXPECT_FALSE(RemoteConfigScript::applyChanges);
}

}  // namespace
}  // namespace pellion
