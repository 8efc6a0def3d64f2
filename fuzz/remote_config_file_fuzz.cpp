// The data folder's remote configuration file, read by the analytics stand-ins' value source.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/settings.h"
#include "fuzz_support.h"
#include "game/ads/remote/remote_ad_settings.h"
#include "sdk/analytics/remote_config_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const sdk::RemoteConfigSource source(std::string(fuzz::AsText(data, size)), engine::Settings{});
    for (const char* key :
         {game::RemoteAdSettings::kAdInterval, game::RemoteAdSettings::kAutoAdInterval,
          game::RemoteAdSettings::kAudioAds, game::RemoteAdSettings::kAudioAdInterval}) {
        if (std::optional<std::string> value = source.Find(key))
            (void)game::RemoteAdSettings::ParseNumber(*value);
    }
    // The file as the source would write it holds the same values.
    const std::string written = source.FileText();
    const sdk::RemoteConfigSource again(written, engine::Settings{});
    fuzz::Require(again.FileText() == written,
                  "a written remote configuration file reads back otherwise");
    return 0;
}
