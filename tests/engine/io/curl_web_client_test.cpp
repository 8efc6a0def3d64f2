/*
 * Drives the curl web client against a small HTTP server on the loopback, so that most requests
 * are real transfers which stay on the machine. Most tests go through Fetch, which starts one
 * request, waits until the client is idle and returns the response that the callback stored.
 * Failures are expected as ordinary responses too, with ok false and a reason in error. The last
 * test does not wait and leaves the open requests to the client's destructor.
 */
#include "engine/io/curl_web_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/loopback_http_server.h"
#include "support/test_support.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::LoopbackHttpServer;

// Runs one request to its end and hands back what came of it.
WebResponse Fetch(CurlWebClient& client, WebRequest request) {
    // The callback writes to this local by reference, so Fetch must not return before the callback
    // has run; the wait below is there for that.
    std::optional<WebResponse> outcome;
    client.Get(std::move(request), [&](WebResponse response) { outcome = std::move(response); });
    client.WaitUntilIdle();
    EXPECT_TRUE(outcome.has_value());
    // If the callback never ran, the check above has already failed, and an empty response lets
    // the caller carry on.
    return outcome.value_or(WebResponse{});
}

TEST(CurlWebClientTest, FetchesABodyFromTheLoopbackServer) {
    LoopbackHttpServer server;
    server.Serve("/feed.json", "[{\"gameName\":\"Knots\"}]");
    CurlWebClient client;
    const WebResponse response = Fetch(client, {server.Url("/feed.json")});
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "[{\"gameName\":\"Knots\"}]");
}

TEST(CurlWebClientTest, AnErrorStatusIsAFailureWithoutItsBody) {
    LoopbackHttpServer server;
    CurlWebClient client;
    const WebResponse response = Fetch(client, {server.Url("/missing")});
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.error, "HTTP 404");
    EXPECT_TRUE(response.body.empty());
}

// A body over the request's limit ends the transfer, whether its length is announced or not.
TEST(CurlWebClientTest, ABodyOverTheLimitIsCutOff) {
    LoopbackHttpServer server;
    server.Serve("/big", std::string(5000, 'x'));
    server.Serve("/fits", std::string(4000, 'x'));
    CurlWebClient client;
    struct Case {
        const char* path;
        bool ok;
    };
    // With a limit of 4000 bytes, a body of exactly 4000 passes and one of 5000 does not. The
    // number in a chunked path is the size of the body the server makes up.
    const Case cases[] = {
        {"/big", false}, {"/chunked/5000", false}, {"/fits", true}, {"/chunked/4000", true}};
    for (const Case& c : cases) {
        const WebResponse response = Fetch(client, {server.Url(c.path), 4000});
        EXPECT_EQ(response.ok, c.ok) << c.path << ": " << response.error;
        if (!c.ok) {
            EXPECT_EQ(response.error, "the body is larger than the limit of 4000 bytes") << c.path;
            // The part that arrived before the cut is not handed on, so nobody can take it for a
            // whole body.
            EXPECT_TRUE(response.body.empty()) << c.path;
        } else {
            EXPECT_EQ(response.body.size(), 4000u) << c.path;
        }
    }
}

// The server sends its first bytes and then nothing: the whole-transfer limit ends the wait
// (without it the transfer would only end when the server gives up, a body later).
TEST(CurlWebClientTest, AStallingServerIsCutOffAtTheTransferLimit) {
    LoopbackHttpServer server;
    CurlWebClient client;
    WebRequest request{server.Url("/stall")};
    request.totalTimeout = 300ms;
    const WebResponse response = Fetch(client, request);
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    // One request shows that the server was really reached and that the timeout did not lead to a
    // second try.
    EXPECT_EQ(server.Requests("/stall"), 1);
}

TEST(CurlWebClientTest, RefusedAddressesAreNeverSent) {
    LoopbackHttpServer server;
    CurlWebClient client;
    // This uses the real server's port and path, so a request that slipped through could show up
    // in the count at the end.
    const std::string notLoopback =
        "http://localhost.:" + std::to_string(server.port()) + "/feed.json";
    for (const std::string& url : {notLoopback, std::string("ftp://127.0.0.1/feed.json"),
                                   std::string("file:///etc/passwd")}) {
        const WebResponse response = Fetch(client, {url});
        EXPECT_FALSE(response.ok) << url;
        EXPECT_EQ(response.error.rfind("refused", 0), 0u) << url << ": " << response.error;
    }
    EXPECT_EQ(server.Requests("/feed.json"), 0);
}

TEST(CurlWebClientTest, AFileAddressReadsInsideItsRoot) {
    testing_support::TempDir root;
    std::filesystem::create_directories(root / "promo");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the client reads it.
    std::ofstream(root / "promo" / "feed.json") << "[]";
    CurlWebClient client{WebAddressRules(root.path())};
    const WebResponse response = Fetch(client, {"file:///promo/feed.json"});
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.body, "[]");
    EXPECT_FALSE(Fetch(client, {"file:///promo/none.json"}).ok);
}

// Requests queued behind a stalled one are dropped with an error when the client goes.
TEST(CurlWebClientTest, ShuttingDownEndsEveryRequest) {
    LoopbackHttpServer server;
    server.Serve("/feed.json", "[]");
    // Declared outside the block because the callbacks may still run while the client is being
    // destroyed.
    int ended = 0;
    {
        CurlWebClient client;
        client.Get({server.Url("/stall")}, [&](WebResponse) { ++ended; });
        client.Get({server.Url("/feed.json")}, [&](WebResponse) { ++ended; });
    }
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace engine
