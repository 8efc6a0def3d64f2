/*
 * Runs an HTTP server on its own thread and answers from state that the test changes while it
 * runs. Requests are counted by path before they are answered, so stalled and unknown paths count
 * too. The constructor sets up the routes, binds, starts the thread and waits for it; the
 * destructor first frees stalled answers, then stops the server and joins.
 */
#include "support/loopback_http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testing_support {

// The mutex guards stopping, bodies and requests, which handlers and the test's thread share. The
// port is written before the thread starts and not changed later, so it is read without the lock.
struct LoopbackHttpServer::State {
    httplib::Server server;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, std::string> bodies;
    std::map<std::string, int> requests;
    int port = 0;
    std::thread thread;

    void Count(const std::string& path) {
        std::lock_guard lock(mutex);
        ++requests[path];
    }
};

LoopbackHttpServer::LoopbackHttpServer() : state_(std::make_unique<State>()) {
    State& s = *state_;
    // Routes are tried in the order they are added, so the catch-all must stay last or it would
    // take this path and the chunked one.
    s.server.Get(R"(/stall)", [&s](const httplib::Request&, httplib::Response& response) {
        s.Count("/stall");
        response.set_chunked_content_provider(
            "application/octet-stream", [&s](std::size_t, httplib::DataSink& sink) {
                sink.write("part", 4);
                std::unique_lock lock(s.mutex);
                // The wait lets go of the mutex, so other requests go on being served. Testing the
                // flag also covers a stop that came before the wait began.
                s.released.wait_for(lock, kLongestStall, [&s] { return s.stopping; });
                sink.write("rest", 4);
                sink.done();
                return true;
            });
    });
    s.server.Get(R"(/chunked/(\d+))",
                 [&s](const httplib::Request& request, httplib::Response& response) {
                     s.Count(request.path);
                     const std::size_t size = std::stoul(request.matches[1]);
                     response.set_chunked_content_provider(
                         "application/octet-stream", [size](std::size_t, httplib::DataSink& sink) {
                             const std::string block(1024, 'x');
                             // For /chunked/2500 this writes 1024, 1024 and 452 bytes. A failed
                             // write means the client is gone, and returning false ends the
                             // answer.
                             for (std::size_t sent = 0; sent < size; sent += block.size())
                                 if (!sink.write(block.data(), std::min(block.size(), size - sent)))
                                     return false;
                             sink.done();
                             return true;
                         });
                 });
    s.server.Get(R"(/.*)", [&s](const httplib::Request& request, httplib::Response& response) {
        // Count takes the same non-recursive mutex, so it must return before the lock below is
        // taken.
        s.Count(request.path);
        std::lock_guard lock(s.mutex);
        auto found = s.bodies.find(request.path);
        if (found == s.bodies.end()) {
            response.status = 404;
            return;
        }
        response.set_content(found->second, "application/octet-stream");
    });
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("the loopback server could not bind a port");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // Connections queue on the bound socket already; but a stop() before the accept loop has
    // begun would be missed by it, so the server is handed out only once it runs.
    while (!s.server.is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
    State& s = *state_;
    {
        // Setting the flag under the mutex keeps a stalled handler from missing the wake-up
        // between its check and its wait.
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    // Without this the join could wait for a stalled answer until kLongestStall runs out.
    s.released.notify_all();
    s.server.stop();
    s.thread.join();
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body) {
    std::lock_guard lock(state_->mutex);
    state_->bodies[path] = std::move(body);
}

void LoopbackHttpServer::Forget(const std::string& path) {
    std::lock_guard lock(state_->mutex);
    // Later requests get a 404, while the path's count stays.
    state_->bodies.erase(path);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->requests.find(path);
    // Uses find because operator[] would insert an entry, which a const method cannot do.
    return found == state_->requests.end() ? 0 : found->second;
}

int LoopbackHttpServer::port() const {
    return state_->port;
}

}  // namespace testing_support
