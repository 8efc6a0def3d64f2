// The stored local date-times: "LastDailyReward" and "LastSpin".

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/economy/local_date.h"
#include "game/shared/stored_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text = fuzz::AsText(data, size);
    for (std::string_view key :
         {game::StoredKeys::kLastDailyReward.name, game::StoredKeys::kLastSpin.name}) {
        const engine::LocalDateTime moment = game::LocalDate::Parse(text, key);
        const std::string written = game::LocalDate::Format(moment);
        fuzz::Require(game::LocalDate::Parse(written, key) == moment,
                      "a written date-time does not read back the same");
        // A text that reads as a moment other than the minimum is that moment's fixed form.
        if (moment != game::LocalDate::Minimum())
            fuzz::Require(written == text,
                          "a date-time was read from a text not in the fixed form");
    }
    return 0;
}
