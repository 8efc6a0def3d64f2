// The stored "LevelState" record, read back at launch and when its board is built.

#include <cstdint>
#include <optional>

#include "fuzz_support.h"
#include "game/core/level_save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::optional<game::LevelSaveFile> record =
        game::LevelSaveFile::FromJsonText(fuzz::AsText(data, size));
    if (!record) return 0;
    // What the game writes at its next pause must read back as the same record.
    const std::string written = record->ToJsonText();
    std::optional<game::LevelSaveFile> again = game::LevelSaveFile::FromJsonText(written);
    fuzz::Require(again.has_value(), "a written level record does not read back");
    fuzz::Require(again->ToJsonText() == written, "a level record changes when written again");
    return 0;
}
