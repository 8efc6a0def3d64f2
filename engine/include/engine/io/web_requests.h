#pragma once
// The scene's web GETs: a request is handed to the scene's WebClient and its outcome comes back
// on the main thread, through the scene's main-thread queue, in a later frame. A routine waits
// for it like this:
//
//   auto get = scene().GetSystem<WebRequests>().Get({url, maxBytes});
//   co_await WaitUntil{[get] { return get->done(); }};
//   if (get->response().ok) ...
//
// The client is OfflineWebClient (every request fails) until the app sets its own. In lockstep
// (the headless runner's fixed-step runs, and tests) each frame waits for the requests sent in it
// (those sent after its wait are waited for at once), so their outcome always arrives in the
// next frame, whatever the machine's speed.

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/io/web_client.h"
#include "engine/scene/scene_system.h"

namespace engine {

class MainThreadDispatcher;

// One request in flight; read it on the main thread.
class WebGet {
public:
    bool done() const { return done_; }
    const WebResponse& response() const { return response_; }

private:
    friend class WebRequests;
    bool done_ = false;
    WebResponse response_;
};

class WebRequests : public SceneSystem {
public:
    explicit WebRequests(Scene& scene);
    ~WebRequests() override;

    std::shared_ptr<const WebGet> Get(WebRequest request);

    // Replaces the client (null for the offline one) and returns the previous one.
    std::shared_ptr<WebClient> SetClient(std::shared_ptr<WebClient> client);
    WebClient& client() const { return *client_; }

    void SetLockstep(bool lockstep) { lockstep_ = lockstep; }
    bool lockstep() const { return lockstep_; }

    void Frame(Scene& scene) override;

private:
    // Where finished requests are posted; closed when the scene goes, so a transfer that ends
    // after it posts nowhere.
    struct Mailbox {
        std::mutex mutex;
        MainThreadDispatcher* target = nullptr;
    };

    Scene* scene_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<WebClient> client_;
    bool lockstep_ = false;
    bool sentThisFrame_ = false;
    // The frame whose wait has run (a request sent later is waited for at once).
    std::int64_t waitedInFrame_ = -1;
};

}  // namespace engine
