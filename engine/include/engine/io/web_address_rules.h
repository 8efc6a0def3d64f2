#pragma once
// Which addresses a web GET may reach: https anywhere, http only to this machine's loopback
// address (a test's own server), and file addresses read inside one folder. A file address
// names a path under that folder ("file:///promo/feed.json" is <folder>/promo/feed.json), so
// shipped data is found wherever the game is installed, and nothing outside it can be read.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class WebAddressRules {
public:
    explicit WebAddressRules(std::filesystem::path fileRoot = {})
        : fileRoot_(std::move(fileRoot)) {}

    // The address to hand the transfer (a file address turned into the folder's own path), or
    // the reason it is refused.
    struct Checked {
        std::string address;
        std::string refusal;
        bool allowed() const { return refusal.empty(); }
    };
    Checked Check(const std::string& url) const;

    const std::filesystem::path& fileRoot() const { return fileRoot_; }

private:
    Checked CheckFile(const std::string& path) const;

    std::filesystem::path fileRoot_;
};

}  // namespace engine
