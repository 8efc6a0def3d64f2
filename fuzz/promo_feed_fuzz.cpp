// The cross-promotion feed as a web GET delivers it (up to the feed request's byte limit), and
// the local video name the game takes from each item's address.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game/services/promo/cross_promo_item.h"
#include "game/services/promo/video_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const game::CrossPromoItem defaults{"itms-apps://default", "", "market://default", ""};
    std::string error;
    auto items =
        game::CrossPromoItem::ParseList(std::string(fuzz::AsText(data, size)), defaults, error);
    if (!items) return 0;
    for (const game::CrossPromoItem& item : *items) {
        std::string refusal;
        std::optional<std::string> name = game::VideoFileName::From(item.videoUrl, refusal);
        if (!name) {
            fuzz::Require(!refusal.empty(), "a refused video name came without a reason");
            continue;
        }
        // The name stays inside the promo folder.
        fuzz::Require(!name->empty() && *name != "." && *name != "..",
                      "a video name names a folder");
        for (char c : *name)
            fuzz::Require(
                c != '/' && c != '\\' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
                "a video name holds a separator or a control character");
        (void)game::VideoFileName::InDataFolder(*name);
    }
    return 0;
}
