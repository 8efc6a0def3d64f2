// The store's stored "OwnedItems" list.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game/economy/store/owned_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::vector<int> ids = game::OwnedItems::Parse(std::string(fuzz::AsText(data, size)));
    // The id lists are compared rather than the texts: the input may differ from Join's form, but
    // the order and repeats of ids must survive.
    fuzz::Require(game::OwnedItems::Parse(game::OwnedItems::Join(ids)) == ids,
                  "written owned items do not read back the same");
    return 0;
}
