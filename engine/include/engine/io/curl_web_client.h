#pragma once
// Web GETs over libcurl, one at a time on a worker thread of the client's own, in the order
// they were asked for. Addresses are checked by WebAddressRules before anything is sent; TLS
// peers and host names are verified; a transfer ends at the request's size and time limits.
// The destructor stops the transfer in progress (within a fraction of a second) and drops
// the requests still waiting, calling their completions with an error.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/io/web_address_rules.h"
#include "engine/io/web_client.h"

namespace engine {

class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(WebAddressRules rules = WebAddressRules());
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    void Get(WebRequest request, Completion done) override;
    void WaitUntilIdle() override;

    const WebAddressRules& rules() const { return rules_; }

private:
    struct Job {
        WebRequest request;
        std::string address;
        Completion done;
    };

    void RunWorker();
    WebResponse Transfer(const Job& job);

    const WebAddressRules rules_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
