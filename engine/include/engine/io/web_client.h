#pragma once
// Where web GETs are carried out. The game reaches one through the scene's WebRequests; the
// app hands in the real one (CurlWebClient), tests may hand in their own.

#include <functional>

#include "engine/io/web_request.h"

namespace engine {

class WebClient {
public:
    using Completion = std::function<void(WebResponse)>;

    virtual ~WebClient() = default;
    // Starts the request; `done` is called once, on any thread, with the outcome.
    virtual void Get(WebRequest request, Completion done) = 0;
    // Blocks until every request started so far has called its completion.
    virtual void WaitUntilIdle() = 0;
};

// Answers every request at once with a failure: the scene's client until the app sets one.
class OfflineWebClient : public WebClient {
public:
    static constexpr const char* kError = "no web client is set";

    void Get(WebRequest, Completion done) override {
        WebResponse response;
        response.error = kError;
        done(std::move(response));
    }
    void WaitUntilIdle() override {}
};

}  // namespace engine
