/*
 * Checks web requests against a local server, archive unpacking, and which addresses may be opened
 * as links. A request starts when it is built and is polled until done, while its limits on time
 * and size turn trouble into a network error rather than an exception. Archives are made in
 * memory, and the refused ones are judged by the error thrown and by the target folder not
 * appearing.
 */
#include "engine/net/links.h"
#include "engine/net/web_request.h"
#include "engine/net/zip_archive.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace pellion {
namespace {

using testing::ElementsAre;

WebResponse fetch(const std::string& address, WebLimits limits = {})
{
    const WebRequest request(WebRequest::Method::Get, address, limits);
    eventually([&] { return request.isDone(); }, [] {});
    return request.response();
}

TEST(WebRequestTest, TellsSuccessFromAnErrorStatus)
{
    LoopbackServer server;
    server.answer(200, "hello");
    const WebResponse good = fetch(server.address() + "a.zip");
    EXPECT_TRUE(good.succeeded());
    EXPECT_EQ(good.body, "hello");
    EXPECT_THAT(server.requests(), ElementsAre("GET /a.zip HTTP/1.1"));

    server.answer(404, "gone");
    const WebResponse bad = fetch(server.address());
    EXPECT_FALSE(bad.succeeded());
    // An error status is still an answer, so it is told apart from the network errors tested
    // below.
    EXPECT_EQ(bad.error(), "HTTP status 404");
}

TEST(WebRequestTest, AHangAFloodARefusalAndALocalFileAreNetworkErrors)
{
    LoopbackServer server;
    // The server has been given no answer yet, so the request hangs until its time limit.
    EXPECT_NE(fetch(server.address(), {.timeout = 0.1f}).networkError, "");
    server.answer(200, std::string(5000, 'x'));
    // The body is one byte over the limit: 5000 against 4999.
    EXPECT_EQ(fetch(server.address(), {.maxBytes = 4999}).networkError, "The answer is too large");
    server.refuse();
    EXPECT_NE(fetch(server.address()).networkError, "");
    EXPECT_NE(fetch("file:///etc/passwd").networkError, "");
}

TEST(WebRequestTest, AHangingRequestCanBeAbandoned)
{
    LoopbackServer server;
    // The time limit is more than eleven days, so the test can finish only if destroying the
    // request stops it. Declared after the server, the request is destroyed first.
    const WebRequest request(WebRequest::Method::Get, server.address(), {.timeout = 1e6f});
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }, [] {}));
    EXPECT_FALSE(request.isDone());
}

TEST(ZipArchiveTest, WritesAGoodArchiveAndNothingOfABadOne)
{
    // The process number keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / ("unpacked" + std::to_string(getpid()));
    const ZipEntry good{"pictures/a.png", std::string(100, 'a')};
    std::string damaged = makeZip({good});
    // The entry's header takes 30 bytes and its name 14, so packed data begins at 44 and this is
    // its third byte.
    damaged[46] ^= 0x55;  // inside the entry's packed bytes

    // Most of these begin with the good entry, so unpacking entry by entry would leave a file
    // behind before reaching the bad one. The size limit is on unpacked bytes: 100 + 901 = 1001
    // against 1000.
    const std::pair<const char*, std::string> refused[] = {
        {"empty", ""},
        {"no archive", "<html>"},
        {"damaged", damaged},
        {"climbing", makeZip({good, {"a/../../b.png", "b"}})},
        {"absolute", makeZip({good, {(folder / "b.png").string(), "b"}})},
        {"link", makeZip({good, {"b.png", "/etc/passwd", true}})},
        {"too large", makeZip({good, {"b.png", std::string(901, 'b')}})},
        {"too many", makeZip({good, {"b", "b"}, {"c", "c"}})},
    };
    const ZipLimits limits{.maxEntries = 2, .maxBytes = 1000};
    for (const auto& [why, archive] : refused) {
        EXPECT_THROW(unpackZip(archive, folder, limits), ZipError) << why;
        EXPECT_FALSE(std::filesystem::exists(folder)) << why;
    }

    unpackZip(makeZip({good}), folder, limits);
    EXPECT_EQ(std::filesystem::file_size(folder / good.name), 100u);
    std::filesystem::remove_all(folder);
}

TEST(LinksTest, OnlyWebAddressesAreOpened)
{
    std::vector<std::string> opened;
    setLinkOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.org/"})
        openLink(address);
    // The opener refers to a local list, so it is removed before that list goes away.
    setLinkOpener({});
    EXPECT_THAT(opened, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace pellion
