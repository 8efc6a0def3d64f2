/*
 * Fetches addresses with libcurl on one background thread, one at a time and in the order asked.
 * Get checks the address against the rules and queues a job; RunWorker takes it, runs the transfer
 * and hands the response to the job's completion. One mutex guards the queue, the busy flag and
 * the stopping flag, and the transfer callbacks read the stopping flag under it too, so shutdown
 * can cut a running transfer short.
 */
#include "engine/io/curl_web_client.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

constexpr const char* kStoppedError = "the web client was shut down";

// Global initialisation must not race between threads, so several clients share one guarded call.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one transfer gathers while libcurl runs it.
struct TransferState {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // Points at the client's own flag, to be read only with the mutex below held.
    const bool* stopping = nullptr;
    std::mutex* mutex = nullptr;
};

// Answering with fewer bytes than were delivered makes libcurl abort. With a limit of 10 and 8
// bytes held, 2 more are kept, while 4 more would make 12 and end the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    const std::size_t bytes = size * count;
    if (state.body.size() + bytes > state.maxBytes) {
        state.tooLarge = true;
        return 0;  // ends the transfer
    }
    state.body.append(data, bytes);
    return bytes;
}

// Called often during a transfer, also while it stalls: a non-zero answer stops it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<TransferState*>(user);
    std::lock_guard lock(*state.mutex);
    return *state.stopping ? 1 : 0;
}

std::string TooLarge(std::size_t maxBytes) {
    return "the body is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

CurlWebClient::CurlWebClient(WebAddressRules rules) : rules_(std::move(rules)) {
    InitialiseCurlOnce();
    worker_ = std::thread([this] { RunWorker(); });
}

// The queue is emptied under the lock, but the dropped jobs are completed only after the join and
// without the lock. Their completions therefore run on the destroying thread, after that of any
// transfer the worker was still finishing.
CurlWebClient::~CurlWebClient() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    worker_.join();
    for (Job& job : dropped) {
        WebResponse response;
        response.error = kStoppedError;
        job.done(std::move(response));
    }
}

// A refused address completes on the caller's thread before Get returns; an accepted one completes
// later on the worker.
void CurlWebClient::Get(WebRequest request, Completion done) {
    WebAddressRules::Checked checked = rules_.Check(request.url);
    if (!checked.allowed()) {
        WebResponse response;
        response.error = "refused \"" + request.url + "\": " + checked.refusal;
        done(std::move(response));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{std::move(request), std::move(checked.address), std::move(done)});
    }
    wake_.notify_one();
}

void CurlWebClient::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves it before its transfer starts, and busy_ covers
    // that gap until the completion has returned.
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void CurlWebClient::RunWorker() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        // Runs without the lock, since OnProgress takes the same mutex during the transfer and a
        // completion may call Get.
        job.done(Transfer(job));
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        idle_.notify_all();
    }
    // Leaving the loop also releases anyone in WaitUntilIdle, whose condition accepts stopping_.
    idle_.notify_all();
}

WebResponse CurlWebClient::Transfer(const Job& job) {
    WebResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "libcurl could not start a transfer";
        return response;
    }
    TransferState state;
    state.maxBytes = job.request.maxBytes;
    state.stopping = &stopping_;
    state.mutex = &mutex_;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, job.address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http,file");
    // A redirect may only lead to https, whatever the first address was.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(job.request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(job.request.totalTimeout.count()));
    // Refuses early when the size is announced; OnBody counts the bytes that really arrive.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(job.request.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &state);
    // Without this libcurl would not call OnProgress, and shutdown would have to wait for the
    // transfer to end.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, because a stop by OnBody also sets an error code, whose text would hide the
    // real reason.
    if (state.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = TooLarge(job.request.maxBytes);
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(state.body);
    }
    return response;
}

}  // namespace engine
