// The level list's stored "LockedLevels" and "CompletedLevels" (one reader for both keys).

#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "game/shared/stored_keys.h"
#include "game/ui/levels/level_index_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    for (std::string_view key :
         {game::StoredKeys::kLockedLevels.name, game::StoredKeys::kCompletedLevels.name}) {
        const std::vector<int> indices = game::LevelIndexList::Parse(text, key);
        // The two parsed lists are compared, not the texts, so the input may be spelt differently
        // from what Join writes. Vector equality also covers order and repeats: 3, 1, 3 must come
        // back as 3, 1, 3.
        fuzz::Require(
            game::LevelIndexList::Parse(game::LevelIndexList::Join(indices), key) == indices,
            "a written level list does not read back the same");
    }
    return 0;
}
