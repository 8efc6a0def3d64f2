#pragma once
// Opening a web address with the platform (its browser). The address goes to an injectable
// opener: the window's opens it in the browser, the default one (UrlRecorder) only remembers
// it, as the headless runner and tests want. Made on first use with
// scene.GetSystem<UrlOpening>(). Which addresses may be opened is the caller's to decide.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_system.h"

namespace engine {

class Scene;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the platform took the address.
    virtual bool Open(const std::string& url) = 0;
};

// Opens nothing: keeps every address it was asked to open, in order.
class UrlRecorder : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

class UrlOpening : public SceneSystem {
public:
    explicit UrlOpening(Scene&) : opener_(std::make_shared<UrlRecorder>()) {}

    bool Open(const std::string& url) { return opener_->Open(url); }
    UrlOpener& opener() const { return *opener_; }

    // Replaces the opener (null for a fresh recorder) and returns the previous one.
    std::shared_ptr<UrlOpener> SetOpener(std::shared_ptr<UrlOpener> opener) {
        auto previous = std::move(opener_);
        opener_ = opener ? std::move(opener) : std::make_shared<UrlRecorder>();
        return previous;
    }

private:
    std::shared_ptr<UrlOpener> opener_;
};

}  // namespace engine
