/*
 * Plays the cross promotion services against a local HTTP server that hands out zip archives of
 * pictures. A test sets the server's answer, adds the services and steps frames until the log
 * tells how the download ended. It then looks at the icon, the opened links and the save folder.
 * The later tests cover the weekly timer, driven by an overridden date, and the panels that hide
 * the icon while they are open.
 */
#include "content/services/advert_views.h"
#include "engine/storage/files.h"
#include "engine/storage/local_date.h"
#include "services/cross_promotion/cp_plugin.h"
#include "services/cross_promotion/cp_plugin_initializer.h"
#include "services/cross_promotion/promotion_switches.h"
#include "services/cross_promotion/update_manager.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace pellion {
namespace {

class CrossPromotionTest : public ServicesTest {
protected:
    // The addresses are set here, before a test body adds the services that download from them.
    CrossPromotionTest()
    {
        configuration().servers.crossPromotion = server_.address();
        configuration().links.storeDetails = "https://example.org/details?id=";
    }

    // Drops the date a test has set, so that it doesn't carry over into the next one.
    ~CrossPromotionTest() override { overrideToday({}); }

    /// Plays until the log has a line with this text since the last wait: on a busy machine, a download can finish
    /// while the services are still being set up.
    bool awaitLog(std::string_view text)
    {
        const bool seen = eventually([&] { return log_.count(text) > 0; }, [&] { stepFrames(10); });
        // The lines are dropped after a failed wait too, so the next wait needs a new line and
        // can't be met by an old one.
        log_.lines.clear();
        return seen;
    }

    SceneObject& addIcon()
    {
        const auto builder = [](SceneObject& root) { addCrossPromotionIcon(ui::Builder(root).canvas("canvas")); };
        return build(builder).descendant("cpIcon");
    }

    LoopbackServer server_;
    const std::string picture_ = readDataFile("pictures/ui/window_icon.png");
};

TEST_F(CrossPromotionTest, DownloadedPicturesTakeTurnsAndLeadToTheirStorePages)
{
    // The text file must take no turn among the pictures, and the second name has characters that
    // need escaping in a URL.
    server_.answer(200, makeZip({{"a.game.png", picture_}, {"b&x=1.png", picture_}, {"readme.txt", "hello"}}));
    addServices();
    CPPluginInitializer::instance->loadInSequence = true;
    ASSERT_TRUE(awaitLog("Download Complete"));
    EXPECT_THAT(server_.requests(), testing::ElementsAre("GET /games.pellion.rider.zip HTTP/1.1"));

    SceneObject& icon = addIcon();
    tap("adButton");
    // Hiding and showing the icon moves it on to the next picture.
    icon.hide();
    icon.show();
    tap("adButton");
    // The first tap leads to the second picture and the next one wraps round to the first. The
    // file name loses ".png", and "b&x=1" is escaped to "b%26x%3D1".
    EXPECT_THAT(links_, testing::ElementsAre("https://example.org/details?id=b%26x%3D1",
                                             "https://example.org/details?id=a.game"));
}

TEST_F(CrossPromotionTest, EveryKindOfFailureKeepsNothingAndIsTriedAgain)
{
    build(addServiceObjects);
    CPPluginInitializer& initializer = *CPPluginInitializer::instance;
    initializer.timeToRecheckInSecondsIfDownloadFails = 2;
    // No answer has been set yet, so the server accepts the connection and stays silent until this
    // short timeout ends the download.
    initializer.limits = {.maxBytes = 1000, .timeout = 0.1f};
    ASSERT_TRUE(awaitLog("Retrying in2 seconds")) << "a hang";

    // With a long timeout, the failures that follow come from the answers and not from the clock.
    initializer.limits.timeout = 30;
    // Each answer fails for its own reason: an error status with a sound archive, a body that is
    // no zip, an entry that climbs out of the folder, and a picture above the limit of 1000 bytes.
    // In the third, a good "a.png" comes before the bad entry, so the check below also shows that
    // no part of a refused archive is kept.
    const std::pair<int, std::string> answers[] = {
        {404, makeZip({{"a.png", "a"}})},
        {200, "<html>"},
        {200, makeZip({{"a.png", "a"}, {"../escaped.png", "b"}})},
        {200, makeZip({{"large.png", picture_}})},
    };
    for (const auto& [status, body] : answers) {
        server_.answer(status, body);
        ASSERT_TRUE(awaitLog("Retrying in"));
        EXPECT_FALSE(initializer.downloadedSuccessfully || initializer.hasArchive());
        EXPECT_FALSE(folder_->exists("CP Plugin/a.png") || folder_->exists("escaped.png"));
    }
    server_.refuse();
    ASSERT_TRUE(awaitLog("Retrying in2 seconds"));

    // Without pictures the icon has no button to tap, so the link is asked for directly and must
    // open nothing.
    addIcon();
    CPPlugin::instance->OpenURL();
    EXPECT_FALSE(ui::isShown("adButton"));
    EXPECT_THAT(links_, testing::IsEmpty());
}

TEST_F(CrossPromotionTest, AWeeklyRefreshReplacesTheOldPictures)
{
    server_.answer(200, makeZip({{"old.png", picture_}}));
    addServices();
    ASSERT_TRUE(awaitLog("Download Complete"));

    server_.answer(200, makeZip({{"new.png", picture_}}));
    // The two dates are a full week apart. Hiding and showing the object makes the initializer
    // look at the date again.
    for (const int day : {3, 10}) {
        overrideToday(LocalDate{2025, 5, day});
        CPPluginInitializer::instance->object().hide();
        CPPluginInitializer::instance->object().show();
    }
    ASSERT_TRUE(awaitLog("Download Complete"));
    addIcon();
    EXPECT_THAT(CPPlugin::instance->fileNames, testing::ElementsAre("new.png"));
}

TEST_F(CrossPromotionTest, TheWeekIsCountedAcrossMonthEnds)
{
    // The preference holds a day of the month without its month, so the length of the previous
    // month decides. From 25 April to 2 May is 30 - 25 + 2 = 7 days, which is due. From 27
    // February to 4 March 2024, a leap year, is 29 - 27 + 4 = 6 days, which is not, while to 6
    // March 2025 it is 28 - 27 + 6 = 7.
    const struct {
        int storedDay;
        LocalDate today;
        bool due;
    } cases[] = {
        {3, {2025, 5, 9}, false},  {3, {2025, 5, 10}, true}, {25, {2025, 5, 1}, false}, {25, {2025, 5, 2}, true},
        {27, {2024, 3, 4}, false}, {27, {2025, 3, 6}, true}, {31, {2026, 1, 6}, false}, {31, {2026, 1, 7}, true},
    };
    auto& timer = createObject("timer").add<UpdateManager>();
    bool raised = false;
    timer.redownload.add(timer, [&] { raised = true; });
    for (const auto& [storedDay, date, due] : cases) {
        SCOPED_TRACE(date.text());
        // Starts away from zero, so that a reset can be told from a counter left alone.
        preferences().setInt("DailyCounter", 6);
        preferences().setInt("weeklyUpdate", storedDay);
        overrideToday(date);
        timer.CheckForDayUpdate();
        // Reads the flag and clears it for the next case in one step.
        EXPECT_EQ(std::exchange(raised, false), due);
        EXPECT_EQ(preferences().getInt("weeklyUpdate"), due ? date.day : storedDay);
        EXPECT_EQ(preferences().getInt("DailyCounter"), due ? 0 : 6);
    }
}

TEST_F(CrossPromotionTest, APanelKeepsTheIconAndItsNativeAdvertOnlyWhileItIsOpen)
{
    SceneObject& icon = addIcon();
    SceneObject& native = createObject("nativeAd");
    native.hide();
    for (const bool showsAgain : {true, false}) {
        icon.show();
        SceneObject& panel = createObject("panel");
        // The panel is hidden while its components are added, so that they have their settings
        // before `show` enables them.
        panel.hide();
        panel.add<EnableDisableNativeAd>().nativeAd = native;
        panel.add<EnableDisableNativeAdifenabled>().showCpOnDisable = showsAgain;
        panel.show();
        stepFrames();
        EXPECT_FALSE(icon.isActive());
        EXPECT_TRUE(native.isActive());
        // Something else may show the icon while the panel is open; the panel has to hide it again
        // by the next frame.
        icon.show();
        stepFrames();
        EXPECT_FALSE(icon.isActive());

        panel.hide();
        EXPECT_EQ(icon.isActive(), showsAgain);
        EXPECT_FALSE(native.isActive());
    }
}

}  // namespace
}  // namespace pellion
