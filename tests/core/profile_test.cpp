/*
 * Checks how the player's profile is loaded, changed and kept, and that the shipped catalogues fit
 * together. Tests change coins, XP, skins, purchases and levels through gameState() and the
 * factories of manager(). Those concerned with storage then call relaunch() and ask the same
 * questions again, so the answers come from the save folder. The data folder is shared state,
 * which is why the server test puts it back after each round.
 */
#include "content/managers/data_managers.h"
#include "core/profile/global_data_handler.h"
#include "engine/base/data_folder.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_folder.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace pellion {
namespace {

using ProfileTest = GameTest;

TEST_F(ProfileTest, TheLoadEndsAfterItsClosingPause)
{
    bool told = false;
    GlobalDataHandler::Instance()->myDelegate = [&] { told = true; };
    // The load has to end between 4.9 and 5.1 seconds of stepped time: the bar still stands at
    // 0.75 after 4.9 and reaches 1 within 0.2 more.
    stepSeconds(4.9f);
    EXPECT_EQ(GlobalDataHandler::Instance()->loadingBarValue, 0.75f);
    stepSeconds(0.2f);
    EXPECT_EQ(GlobalDataHandler::Instance()->loadingBarValue, 1);
    EXPECT_TRUE(told);
}

TEST_F(ProfileTest, AReadOnlyFolderAtAnAddressServesTheSeedAndTheCataloguesAndAReset)
{
    const std::string seed = readDataFile(GlobalDataHandler::gameStateFileName);
    const int seedCoins = gameState().getCurrentCoins();
    const std::size_t bikes = manager().carFactory.allCarModelControllers.size();
    LoopbackServer server;
    server.answer(200, seed, "/data/GameStateData.plist");
    server.answer(200, readDataFile(GlobalDataHandler::staticDataFileName), "/data/StaticData.plist");
    const std::string shipped = dataFolder();

    // The first round has no stored game state, so the load has to write the seed unchanged to the
    // save folder. The second keeps the stored state, and its reset must still get back to the
    // seed's coins.
    for (const bool isFirstStart : {true, false}) {
        manager().object().destroy();
        findComponent<GlobalDataHandler>()->object().destroy();
        stepFrames();
        if (isFirstStart) {
            PersistentFolder::current().remove(GlobalDataHandler::gameStateFileName);
        }
        build(addDataManagers).destroy();  // the other tables come from the disk still
        stepFrames();

        // The folder moves to the server only after the managers are built, because the server has
        // answers for just two files.
        setDataFolder(server.address() + "data");
        const RoutineHandle load = manager().start(manager().loadAllGameData());
        EXPECT_TRUE(eventually([&] { return !load || GlobalDataHandler::Instance()->isReady; }, [&] { stepFrames(); }));
        EXPECT_EQ(manager().carFactory.allCarModelControllers.size(), bikes) << isFirstStart;
        if (isFirstStart) {
            EXPECT_EQ(folder_.read(GlobalDataHandler::gameStateFileName), seed);
        }
        // These coins give the reset something to undo; without them a resetToSeed() that does
        // nothing would pass.
        gameState().addToCoins(500);
        GlobalDataHandler::resetToSeed();
        EXPECT_EQ(gameState().getCurrentCoins(), seedCoins) << isFirstStart;
        setDataFolder(shipped);
    }
    EXPECT_EQ(std::ranges::count(server.requests(), "GET /data/StaticData.plist HTTP/1.1"), 2);
    EXPECT_EQ(std::ranges::count(server.requests(), "GET /data/GameStateData.plist HTTP/1.1"), 2);
}

TEST_F(ProfileTest, CountersAreOnDiskBeforeTheirDisplaysHearAndOnlyCoinsGoNegative)
{
    std::string onDisk;
    // The listener reads the save file while it is being told, so onDisk would still hold the old
    // amount if coins were announced before they were written.
    GameStateController::OnCoinsChanged.add(world_, [&] {
        onDisk = parsePropertyList(folder_.read(GlobalDataHandler::gameStateFileName)).at("gold").text();
    });
    EXPECT_EQ(gameState().getCurrentXP(), 2);

    // The amounts overshoot the limits: 2 XP less 1000 stops at 0, lives stop at the largest int
    // instead of wrapping round, and coins do pass below zero. With 500 coins the last change is
    // -525, which leaves -25.
    gameState().addToNitro(-1000);
    gameState().addToCurrentXP(-1000);
    gameState().addToCurrentLives(std::numeric_limits<int>::max());
    gameState().addToCoins(-gameState().getCurrentCoins() - 25);
    EXPECT_EQ(onDisk, "-25");

    relaunch();
    EXPECT_EQ(gameState().getCurrentNitro(), 0);
    EXPECT_EQ(gameState().getCurrentXP(), 0);
    EXPECT_EQ(gameState().getCurrentLives(), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, TheXpBarRunsFromEmptyToFullInEveryLevelAndStaysFullPastTheLast)
{
    gameState().xpModel.xpLevel = {0, 100, 300};
    // Each threshold is the last XP of its level, so 100 is still level 1 and 101 is level 2.
    // Progress is the share of the level scaled to its maximum and rounded down: 200 is 100 of the
    // 200 XP between 100 and 300, which gives 150 of 300, and 101 gives 1.5, hence 1. Past the
    // last threshold the bar stays at 300.
    const struct {
        int xp, level, progress, maximum;
    } cases[] = {{0, 0, 1, 1},     {2, 1, 2, 100},     {100, 1, 100, 100},
                 {101, 2, 1, 300}, {200, 2, 150, 300}, {999, 3, 300, 300}};
    for (const auto& expected : cases) {
        gameState().addToCurrentXP(expected.xp - gameState().getCurrentXP());
        EXPECT_EQ(gameState().getCurrentXPLevel(), expected.level) << expected.xp;
        EXPECT_EQ(gameState().getXPLevelMax(), expected.maximum) << expected.xp;
        if (expected.level > 0) {
            EXPECT_EQ(gameState().currentXplevelProgress(), expected.progress) << expected.xp;
        }
    }
    // Asking uses up the answer: the first call reports the climb made in the loop and the second
    // finds nothing new.
    EXPECT_TRUE(gameState().isXpLevelUpgraded());
    EXPECT_FALSE(gameState().isXpLevelUpgraded());
}

TEST_F(ProfileTest, TheFirstSkinIsFreeOnceItsItemHasAnEntry)
{
    // The order of these calls matters. Bike_3 has no entry at first, asking for its equipped skin
    // makes one with skin 0, and only then does Skin_0 count as bought.
    EXPECT_FALSE(gameState().isSkinBought("Bike_3", "Skin_0"));
    EXPECT_EQ(gameState().getEquippedSkinsKey("Bike_3"), "3_0");
    EXPECT_TRUE(gameState().isSkinBought("Bike_3", "Skin_0"));
    EXPECT_FALSE(gameState().isSkinBought("Bike_3", "Skin_2"));

    gameState().buyThisSkin("Bike_3", "Skin_2");
    gameState().setEquippedSkin("Bike_3", "skin_2");
    relaunch();
    EXPECT_TRUE(gameState().isSkinBought("Bike_3", "Skin_0"));
    EXPECT_TRUE(gameState().isSkinBought("Bike_3", "Skin_2"));
    EXPECT_EQ(gameState().getEquippedSkinIndex("Bike_3"), 2);
}

TEST_F(ProfileTest, AKeyThatTheNextStartWouldRefuseIsNotStored)
{
    // Bike lacks a number after an underscore, and Bike_1 is no level key such as 0_4. Both calls
    // must throw before they store the key, so the equipped index stays 0.
    EXPECT_THROW(gameState().setEquippedCar("Bike"), Fault);
    EXPECT_THROW(gameState().setSelectedLevel("Bike_1"), Fault);
    EXPECT_EQ(gameState().getEquippedCarIndex(), 0);
}

TEST_F(ProfileTest, PurchasesAreRecordedOnceAndAWonLevelStaysWon)
{
    for (int i = 0; i < 2; ++i) {
        manager().carFactory.buyThisCar("Bike_2");
        manager().playerFactory.buyThisPlayer("Rider_1");
    }
    manager().carFactory.AvailableThisCar("Rider_1");
    manager().levelFactory.setLevelIsWon("0_0");
    // Unlocking a level that is already won must not undo the win, so 0_0 is still the won one
    // after the relaunch, while 0_4 is unlocked without a win.
    manager().levelFactory.unlockThisLevel("0_0");
    manager().levelFactory.unlockThisLevel("0_4");

    relaunch();
    EXPECT_TRUE(manager().carFactory.getCarModelByIndex(2)->getIfBought());
    EXPECT_FALSE(manager().carFactory.getCarModelByIndex(2)->getIfAvailable());
    EXPECT_TRUE(manager().playerFactory.getIfPlayerIsBought("Rider_1"));
    const SectionModelController& section = *manager().sectionFactory.getLevelControllerByKey("0");
    EXPECT_EQ(section.getUnlockedAndWonLevelKeyForSection(), "0_0");
    EXPECT_EQ(section.getUnlockedAndNotWonLevelKeyForSection(), "0_4");
    EXPECT_FALSE(section.isSectionWon());
    EXPECT_EQ(manager().levelFactory.GetHighestUnlockedLevel(), 4);
}

TEST_F(ProfileTest, OffersComeUpWhenTheCoinsOrTheXpJustSuffice)
{
    CarFactory& bikes = manager().carFactory;
    const CarModelController& second = *bikes.getCarModelByIndex(1);
    // This leaves the player one coin and one XP short: with a price of 800 and 500 coins, 299 are
    // added and 799 remain. The bike's getXpLevel() is measured against the XP total, not against
    // the level number.
    gameState().addToCoins(second.getPrice() - 1 - gameState().getCurrentCoins());
    gameState().addToCurrentXP(second.getXpLevel() - 1 - gameState().getCurrentXP());
    EXPECT_EQ(bikes.isThereACarThatCanBeBought(), "");
    EXPECT_EQ(bikes.IsThereUnlockAvailableForXpLevel(), nullptr);

    gameState().addToCoins(1);
    gameState().addToCurrentXP(1);
    EXPECT_EQ(bikes.isThereACarThatCanBeBought(), second.carModel.carName);
    EXPECT_EQ(bikes.IsThereUnlockAvailableForXpLevel(), &second);
}

TEST(CarModel, ReadsUpgradeStatsWithOrWithoutASign)
{
    CarModelController bike;
    bike.carModel.initWithDic(parsePropertyList(R"(<plist version="1.0"><dict>
        <key>name</key><string>Test</string> <key>carKey</key><string>Bike_9</string> <key>lives</key><string>2</string>
        <key>Upgrades</key><dict><key>Engine</key><array><dict><key>stats</key><dict>
            <key>a</key><string>+12</string> <key>b</key><string>-3.5</string> <key>c</key><string>12</string>
        </dict></dict></array></dict></dict></plist>)"));

    const std::map<std::string, float> expected{{"a", 12}, {"b", -3.5f}, {"c", 12}};
    EXPECT_EQ(bike.carModel.allUpgradeModelGroups.at(0).allUpgradeModels.at(0).upgradeValues, expected);
    EXPECT_EQ(bike.getXpLevel(), 1000);
}

// Requires the skin at position i to be keyed Skin_i. An order by text would fail from eleven
// skins on, because Skin_10 would land at index 2, ahead of Skin_2. An empty list passes.
void expectSkinsInOrder(const std::vector<SkinsModel>& skins)
{
    for (std::size_t i = 0; i < skins.size(); ++i) {
        EXPECT_EQ(skins[i].Key, "Skin_" + std::to_string(i));
    }
}

TEST_F(ProfileTest, TheShippedCataloguesHaveEveryFieldInItsTypeAndFitTheSeed)
{
    for (auto& [key, bike] : manager().carFactory.allCarModelControllers) {
        EXPECT_GE(bike.getPrice() + bike.getXpLevel() + bike.getCarSpecsStruct().speed, 1) << key;
        EXPECT_FALSE(manager().playerFactory.getPlayerModelControllerForKey(key));
        expectSkinsInOrder(bike.getAllSkins());
    }
    for (auto& [key, rider] : manager().playerFactory.allPlayerModelControllers) {
        EXPECT_GE(rider.getPrice() + rider.getXpLevel(), 1) << key;
        expectSkinsInOrder(rider.getAllSkins());
    }
    for (auto& [key, level] : manager().levelFactory.allLevelModelControllers) {
        // A product, unlike the sums, fails as soon as one of its three factors is zero.
        EXPECT_GT(level.GetLevelRewards().money * level.getXpReward() * level.getMaxScore(), 0) << key;
        EXPECT_GE(level.getLevelCost() + level.getAiNumber(), 0) << key;
        EXPECT_TRUE(Texture::find("Avatars/" + level.getHenchManThumbId())) << key;
        // An empty key ends the chain of levels; any other has to name a level in the same
        // catalogue.
        const std::string next = level.getLevelToUnlock();
        EXPECT_TRUE(next.empty() || manager().levelFactory.getLevelControllerByKey(next)) << key;
    }
    for (auto& [key, section] : manager().sectionFactory.allLevelModelControllers) {
        EXPECT_GT(section.getIconPosition().x + section.getSectionCost() + section.getSectionReward(), 0) << key;
    }

    EXPECT_TRUE(std::ranges::is_sorted(gameState().xpModel.xpLevel));
    EXPECT_EQ(gameState().getCurrentXPLevel(), 1);
    EXPECT_TRUE(manager().carFactory.getIfCarIsBought(gameState().getEquippedCarKey()));
    EXPECT_TRUE(manager().playerFactory.getIfPlayerIsBought(gameState().getEquippedPlayerKey()));
    EXPECT_TRUE(manager().levelFactory.isLevelUnlocked(gameState().getCurrentlySelectedLevel()));
}

}  // namespace
}  // namespace pellion
