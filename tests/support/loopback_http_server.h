#pragma once
// A small HTTP server on 127.0.0.1 for the tests of web GETs: fixed bodies by path, counted
// requests, a body sent without a length (chunked), and a path that stalls after its first
// bytes until the server is stopped (or a few seconds pass), so a client without a time limit
// would hang there.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackHttpServer {
public:
    static constexpr std::chrono::seconds kLongestStall{5};

    LoopbackHttpServer() {
        server_.Get(R"(/stall)", [this](const httplib::Request&, httplib::Response& response) {
            Count("/stall");
            response.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                    sink.write("part", 4);
                    std::unique_lock lock(mutex_);
                    released_.wait_for(lock, kLongestStall, [this] { return stopping_; });
                    sink.write("rest", 4);
                    sink.done();
                    return true;
                });
        });
        server_.Get(R"(/chunked/(\d+))", [this](const httplib::Request& request,
                                                httplib::Response& response) {
            Count(request.path);
            const std::size_t size = std::stoul(request.matches[1]);
            response.set_chunked_content_provider(
                "application/octet-stream", [size](std::size_t, httplib::DataSink& sink) {
                    std::string block(1024, 'x');
                    for (std::size_t sent = 0; sent < size; sent += block.size())
                        if (!sink.write(block.data(), std::min(block.size(), size - sent)))
                            return false;
                    sink.done();
                    return true;
                });
        });
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            std::lock_guard lock(mutex_);
            auto found = bodies_.find(request.path);
            if (found == bodies_.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~LoopbackHttpServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        bodies_[path] = std::move(body);
    }
    void Forget(const std::string& path) {
        std::lock_guard lock(mutex_);
        bodies_.erase(path);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Requests(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto found = requests_.find(path);
        return found == requests_.end() ? 0 : found->second;
    }
    int port() const { return port_; }

private:
    void Count(const std::string& path) {
        std::lock_guard lock(mutex_);
        ++requests_[path];
    }

    httplib::Server server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> requests_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testing_support
