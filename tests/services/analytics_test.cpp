/*
 * Checks what the game reports about itself: the event log on disk, the components that send
 * events from buttons, levels and shown objects, and the country lookup. Events are read either
 * from the log file or from the list the test support collects. The lookup runs against a real
 * server on the local machine, which answers, stays silent or refuses as each case demands.
 */
#include "content/theme/builder.h"
#include "services/analytics/event_loggers.h"
#include "services/analytics/set_user_property_analytics.h"
#include "services/analytics/yal_analytics_manager.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace pellion {
namespace {

using AnalyticsTest = ServicesTest;
using testing::ElementsAre;

TEST_F(AnalyticsTest, EventsAreAppendedAsLinesAndTheLogStaysBounded)
{
    // Quotes in a name have to be escaped, or the line would no longer be valid JSON.
    YalAnalyticsManager::reportGeneralEvent("MM_\"LDED\"");
    EXPECT_EQ(folder_.read("analytics.jsonl"), R"({"event":"DSK_MM_\"LDED\""})"
                                               "\n");

    // Each line takes 1017 bytes, so 400 of them come to about 407 kB, enough to make the log drop
    // its oldest lines.
    for (int i = 0; i < 400; ++i)
        YalAnalyticsManager::reportGeneralEvent(std::string(1000, 'x'));
    YalAnalyticsManager::reportGeneralEvent("LAST");
    const std::string log = folder_.read("analytics.jsonl");
    EXPECT_LE(log.size(), analytics::maxLogBytes);
    // The first event is gone and the log still opens with a complete line, so trimming removes
    // whole lines.
    EXPECT_THAT(log, testing::StartsWith(R"({"event":"DSK_x)"));
    EXPECT_THAT(log, testing::EndsWith("DSK_LAST\"}\n"));
}

TEST_F(AnalyticsTest, ALogThatIsNoPlainFileNeitherStopsTheGameNorIsWrittenTo)
{
    const std::string log = folder_->pathOf("analytics.jsonl");
    ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
    // Opening a pipe to write waits for a reader; this one comes late, so that a wait shows as a slow event.
    int reader = -1;
    std::jthread lateReader([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        // Without O_NONBLOCK this open would itself wait for a writer, and the thread might never
        // finish.
        reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
    });

    const auto start = std::chrono::steady_clock::now();
    YalAnalyticsManager::reportGeneralEvent("MM_LDED");
    // A blocking open would have waited about two seconds for the reader, so the limit of one
    // tells the two apart.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_THAT(events_, ElementsAre("DSK_MM_LDED"));
    // The descriptor is written by the other thread, so it may be read only after the join.
    lateReader.join();
    char line[64];
    // With no writer and no data, read gives 0 for the end or -1 for an error; anything above zero
    // would be bytes from the log.
    EXPECT_LE(::read(reader, line, sizeof line), 0) << "nothing was written to the pipe";
    ::close(reader);
}

TEST_F(AnalyticsTest, LevelEventsAreReportedInTheirLevelOnly)
{
    manager().levelDetails->levelID = 2;
    Event<bool> wheelie;
    build([&](SceneObject& root) {
        const auto button = ui::Builder(root).canvas("canvas").primaryButton("button", "GO");
        button.add<LogEventOnButtonClick>().eventString = "ANY";
        // Level ID 2 is level 3 to these components, as IDs count from zero. The set for level 4
        // has to stay silent throughout.
        for (const int level : {3, 4}) {
            auto& ride = button.add<LogEventsForSpecificLeve>();
            ride.levelToTest = level;
            ride.wheelieEvent = &wheelie;
            auto& click = button.add<LogLevelSpecificEventOnButtonClick>();
            click.levelToTest = level;
            click.eventString = "L" + std::to_string(level);
        }
    });
    stepFrames();

    tap("button");
    // Three raises give a single wheelie event: false is not reported, and the repeated true adds
    // nothing.
    for (const bool isWheelie : {false, true, true})
        wheelie.raise(isWheelie);
    world_.setPaused(true);
    world_.setPaused(false);
    world_.quit();
    EXPECT_THAT(events_,
                ElementsAre("DSK_PN_ANY", "DSK_PN_L3", "DSK_W_BTN_L3", "DSK_GP_P_L3", "DSK_GP_P_L3", "DSK_GP_Q_L3"));
}

// Each case pairs a server's behaviour with the country expected. A body with 100000 spaces before
// its JSON is not accepted, although a country stands at its end, and an error status spoils a
// good body in the same way.
TEST_F(AnalyticsTest, TheCountryIsLookedUpOnceAndTheAddressIsNeverLogged)
{
    // Neither value is an HTTP status, so both can share the status column with the real ones.
    constexpr int hang = 0;
    constexpr int refuse = -1;
    const struct {
        int status;
        std::string body;
        std::optional<std::string> country;
    } cases[] = {
        {200, R"({"ip": "203.0.113.9", "city": "Oslo", "country": "NO"})", "NO"},
        {200, R"({"ip": "203.0.113.9"})", std::nullopt},
        {500, R"({"country": "NO"})", ""},
        {200, "203.0.113.9 is no JSON", std::nullopt},
        {200, std::string(100000, ' ') + R"({"country": "NO"})", ""},
        {hang, "", ""},
        {refuse, "", ""},
    };
    for (const auto& [status, body, country] : cases) {
        SCOPED_TRACE(std::to_string(status) + body.substr(0, 40));
        LoopbackServer server;
        if (status == refuse)
            server.refuse();
        else if (status != hang)
            server.answer(status, body);
        configuration().servers.countryLookup = server.address();
        // Forgets the region stored by the case before, so that every case does its own lookup.
        preferences().deleteKey("Region");
        log_.lines.clear();

        // Two components start together, yet the server must see one request. Only the hanging
        // server gets the short limit, which keeps the test quick; the others get 30 so that a
        // slow machine does not time out.
        for (int start = 0; start < 2; ++start)
            createObject("lookup").add<SetUserPropertyAnalytics>().limits.timeout = status == hang ? 0.1f : 30;
        // The answer comes over a real socket, so frames are stepped until the log line appears
        // and not for a fixed count.
        ASSERT_TRUE(eventually([&] { return log_.count("User COuntry Is: ") > 0; }, [&] { stepFrames(); }));
        EXPECT_EQ(analytics::userProperty("user_country"), country);
        EXPECT_EQ(log_.count("203.0.113.9"), 0);
        // Only servers that answer are asked what they received.
        if (status > 0) {
            EXPECT_THAT(server.requests(), ElementsAre("POST / HTTP/1.1"));
        }
    }
}

TEST_F(AnalyticsTest, AnObjectReportsEachTimeItIsShownAndWhenAsked)
{
    SceneObject& screen = createObject("screen");
    // Hidden before the logger is added, so that adding it reports nothing. Two showings and one
    // direct call then make exactly three events.
    screen.hide();
    auto& logger = screen.add<LogEventOnEnable>();
    logger.eventString = "SEEN";
    screen.show();
    screen.hide();
    screen.show();
    logger.LogEvent();
    EXPECT_THAT(events_, ElementsAre("DSK_SEEN", "DSK_SEEN", "DSK_SEEN"));
}

}  // namespace
}  // namespace pellion
