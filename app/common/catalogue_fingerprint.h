#pragma once
// A fingerprint of the level catalogue a launch plays: its file and every picture in its folder,
// so a replay can tell it is played on the levels it was recorded on.

#include <filesystem>
#include <string>

namespace app {

class CatalogueFingerprint {
public:
    // 16 hex digits; "none" when the folder cannot be read.
    static std::string Of(const std::filesystem::path& levelsFolder);
};

}  // namespace app
