#include "engine/io/web_requests.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Answers each request from another thread, once the test lets it.
class HeldWebClient : public WebClient {
public:
    ~HeldWebClient() override { Release(); }
    void Get(WebRequest request, Completion done) override {
        held_.push_back({std::move(request), std::move(done)});
    }
    void WaitUntilIdle() override { Release(); }
    void Release() {
        for (auto& [request, done] : held_)
            std::thread([url = request.url, done = std::move(done)] {
                WebResponse response;
                response.ok = true;
                response.body = "body of " + url;
                done(response);
            }).join();
        held_.clear();
        ++releases_;
    }
    int releases() const { return releases_; }

private:
    std::vector<std::pair<WebRequest, Completion>> held_;
    int releases_ = 0;
};

TEST(WebRequestsTest, AnOutcomeArrivesOnTheMainThreadInALaterFrame) {
    Scene scene;
    auto client = std::make_shared<HeldWebClient>();
    auto& web = scene.GetSystem<WebRequests>();
    web.SetClient(client);
    auto get = web.Get({"https://games.example.org/a"});
    client->Release();
    // Answered on another thread, but seen only once the main thread drains its queue.
    EXPECT_FALSE(get->done());
    scene.Frame(1.0 / 60);
    ASSERT_TRUE(get->done());
    EXPECT_EQ(get->response().body, "body of https://games.example.org/a");
}

TEST(WebRequestsTest, InLockstepEachFrameWaitsForItsRequests) {
    Scene scene;
    auto client = std::make_shared<HeldWebClient>();
    auto& web = scene.GetSystem<WebRequests>();
    web.SetClient(client);
    web.SetLockstep(true);
    auto get = web.Get({"https://games.example.org/a"});
    scene.Frame(1.0 / 60);  // waits for the request sent before it
    EXPECT_EQ(client->releases(), 1);
    scene.Frame(1.0 / 60);  // sent nothing: does not wait
    EXPECT_EQ(client->releases(), 1);
    EXPECT_TRUE(get->done());
}

// Answers each request at once, from another thread.
class QuickWebClient : public WebClient {
public:
    void Get(WebRequest request, Completion done) override {
        std::thread([url = request.url, done = std::move(done)] {
            WebResponse response;
            response.ok = true;
            done(response);
        }).join();
    }
    void WaitUntilIdle() override {}
};

// A request sent after the frame's own wait (by an end-of-frame routine, or between frames)
// arrives in the next frame however fast the network answers.
TEST(WebRequestsTest, InLockstepARequestArrivesInTheNextFrameWhateverTheNetworksSpeed) {
    const std::pair<const char*, std::shared_ptr<WebClient>> clients[] = {
        {"a quick answer", std::make_shared<QuickWebClient>()},
        {"an answer that comes only when waited for", std::make_shared<HeldWebClient>()},
    };
    for (const auto& [what, client] : clients) {
        SCOPED_TRACE(what);
        Scene scene;
        auto& web = scene.GetSystem<WebRequests>();
        web.SetClient(client);
        web.SetLockstep(true);
        scene.Frame(1.0 / 60);
        auto get = web.Get({"https://games.example.org/a"});
        EXPECT_FALSE(get->done());
        scene.Frame(1.0 / 60);
        EXPECT_TRUE(get->done());
    }
}

TEST(WebRequestsTest, WithoutAClientEveryRequestFails) {
    Scene scene;
    auto get = scene.GetSystem<WebRequests>().Get({"https://games.example.org/a"});
    scene.Frame(1.0 / 60);
    ASSERT_TRUE(get->done());
    EXPECT_FALSE(get->response().ok);
    EXPECT_EQ(get->response().error, OfflineWebClient::kError);
}

}  // namespace
}  // namespace engine
