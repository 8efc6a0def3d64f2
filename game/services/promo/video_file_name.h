#pragma once
// The local name of a promoted game's video: the last "/"-separated segment of its address,
// query text included, kept in the data folder's promo/ folder. A segment that could name
// something outside that folder, or confuse a file system (empty, "." or "..", a backslash, a
// control character or a NUL), is refused.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class VideoFileName {
public:
    // The folder of the data folder the videos are kept in.
    static constexpr const char* kFolder = "promo";

    // The file name for an address; empty when refused, with why in `refusal`.
    static std::optional<std::string> From(std::string_view videoUrl, std::string& refusal);
    // The name inside the data folder: "promo/<name>".
    static std::string InDataFolder(const std::string& name);
};

}  // namespace game
