#include "engine/io/web_requests.h"

#include "engine/reactive/main_thread_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

WebRequests::WebRequests(Scene& scene)
    : scene_(&scene), mailbox_(std::make_shared<Mailbox>()), client_(std::make_shared<OfflineWebClient>()) {
    mailbox_->target = &scene.mainThread();
}

WebRequests::~WebRequests() {
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->target = nullptr;
}

std::shared_ptr<const WebGet> WebRequests::Get(WebRequest request) {
    auto get = std::make_shared<WebGet>();
    client_->Get(std::move(request), [get, mailbox = mailbox_](WebResponse response) {
        std::lock_guard lock(mailbox->mutex);
        if (!mailbox->target) return;
        mailbox->target->Post([get, response = std::move(response)]() mutable {
            get->response_ = std::move(response);
            get->done_ = true;
        });
    });
    // In lockstep, a request sent after this frame's wait (by a late-frame hook, an end-of-frame
    // routine, or between frames) is waited for at once: waited for only in the next frame, it
    // would arrive in that frame or the one after by the machine's speed.
    if (lockstep_ && scene_->clock().frameCount() == waitedInFrame_)
        client_->WaitUntilIdle();
    else
        sentThisFrame_ = true;
    return get;
}

std::shared_ptr<WebClient> WebRequests::SetClient(std::shared_ptr<WebClient> client) {
    auto previous = std::move(client_);
    client_ = client ? std::move(client) : std::make_shared<OfflineWebClient>();
    return previous;
}

void WebRequests::Frame(Scene& scene) {
    if (lockstep_ && sentThisFrame_) client_->WaitUntilIdle();
    sentThisFrame_ = false;
    waitedInFrame_ = scene.clock().frameCount();
}

}  // namespace engine
