#pragma once
// A small HTTP server on 127.0.0.1 for the tests of web GETs: fixed bodies by path, counted
// requests, a body sent without a length ("/chunked/<bytes>"), and a path ("/stall") that
// stalls after its first bytes until the server is stopped (or kLongestStall passes), so a
// client without a time limit would hang there. Built apart, with the HTTP library's own
// flags, so the test binaries' precompiled headers stay as they are.

#include <chrono>
#include <memory>
#include <string>

namespace testing_support {

class LoopbackHttpServer {
public:
    static constexpr std::chrono::seconds kLongestStall{5};

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Serve(const std::string& path, std::string body);
    void Forget(const std::string& path);
    std::string Url(const std::string& path) const;
    int Requests(const std::string& path) const;
    int port() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
