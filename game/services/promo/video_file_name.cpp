/*
 * Turns a video address into a local file name. From cuts the address after its last slash and
 * checks what remains; InDataFolder puts the folder in front without any check, so it should be
 * given a name that From returned.
 */
#include "game/services/promo/video_file_name.h"

#include <algorithm>

namespace game {

std::optional<std::string> VideoFileName::From(std::string_view videoUrl, std::string& refusal) {
    const auto slash = videoUrl.rfind('/');
    // For example, "cp/a.mp4?v=2" gives "a.mp4?v=2", while an address ending in a slash gives an
    // empty segment, which is refused below.
    const std::string_view segment =
        slash == std::string_view::npos ? videoUrl : videoUrl.substr(slash + 1);
    if (segment.empty() || segment == "." || segment == "..") {
        refusal = "its last segment is empty, \".\" or \"..\"";
        return std::nullopt;
    }
    const bool unsafe = std::any_of(segment.begin(), segment.end(), [](unsigned char c) {
        return c == '\\' || c < 0x20 || c == 0x7f;
    });
    if (unsafe) {
        refusal = "its last segment holds a backslash, a control character or a NUL";
        return std::nullopt;
    }
    return std::string(segment);
}

std::string VideoFileName::InDataFolder(const std::string& name) {
    return std::string(kFolder) + "/" + name;
}

}  // namespace game
