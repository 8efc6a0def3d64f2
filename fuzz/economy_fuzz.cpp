// The stored "Economy" amounts.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/json.h"
#include "fuzz_support.h"
#include "game/economy/stored_amounts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::optional<std::vector<int>> amounts = game::StoredAmounts::Read(fuzz::AsText(data, size));
    if (!amounts) return 0;
    for (int amount : *amounts) fuzz::Require(amount >= 0, "a negative amount was kept");
    // The economy writes its amounts back as a JSON list.
    std::optional<std::vector<int>> again = game::StoredAmounts::Read(engine::ToJsonText(*amounts));
    fuzz::Require(again == amounts, "written amounts do not read back the same");
    return 0;
}
