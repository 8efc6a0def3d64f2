// The preferences database's bytes: a damaged, foreign or hostile file opened as the store.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/storage/prefs_store.h"
#include "fuzz_support.h"

namespace {

std::chrono::system_clock::time_point FixedNow() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path file = fuzz::FreshScratchFolder() / "prefs.db";
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    bool saved = false;
    {
        engine::PrefsStore store = engine::PrefsStore::Open(file, FixedNow);
        std::size_t textBytes = 0;
        for (const auto& [key, value] : store.values())
            if (const auto* text = std::get_if<std::string>(&value)) textBytes += text->size();
        (void)textBytes;
        store.SetString("fuzz.check", "kept");
        store.SetInt("Level", 3);
        saved = store.Save() && store.IsFileBacked();
    }
    if (!saved) return 0;
    // What a file-backed store saved is there at the next launch.
    engine::PrefsStore reopened = engine::PrefsStore::Open(file, FixedNow);
    fuzz::Require(reopened.GetString("fuzz.check") == "kept" && reopened.GetInt("Level") == 3,
                  "a saved value is gone after reopening the store");
    return 0;
}
