// The stored "DownloadedItems" list of promoted games whose video is on the device.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game/services/promo/cross_promo_item.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const game::CrossPromoItem defaults{"itms-apps://default", "", "market://default", ""};
    std::string error;
    auto items =
        game::CrossPromoItem::ParseList(std::string(fuzz::AsText(data, size)), defaults, error);
    if (!items) {
        fuzz::Require(!error.empty(), "an unreadable list came without a reason");
        return 0;
    }
    // The list is written back at every pause and quit.
    std::string againError;
    auto again = game::CrossPromoItem::ParseList(game::CrossPromoItem::ListToText(*items), defaults,
                                                 againError);
    fuzz::Require(again == items, "a written list of downloaded games does not read back the same");
    return 0;
}
