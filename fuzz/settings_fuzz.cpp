// The settings file (assets/config/game.json), read through engine::Settings as the game reads it.

#include <cstdint>
#include <string>

#include "engine/io/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto file = fuzz::FreshScratchFolder() / "game.json";
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    const engine::Settings settings =
        engine::Settings::FromFile(file.string(), engine::NoEnvironment());
    // Keys of every kind and depth the game asks for, each read as every kind.
    for (const char* key :
         {"app.version", "ads.enabled", "ads.mediation.fillRate", "pools.Pin",
          "tuning.player.defaultHealth", "tuning.dispenser.followSpeed", "promo.feedUrl",
          "promo.panelX", "network.reachability", "ads", "", ".", "a..b", "game.enebleSaveGame"}) {
        (void)settings.Has(key);
        (void)settings.GetString(key, "fallback");
        (void)settings.GetDouble(key, 1.5);
        (void)settings.GetInt(key, 7);
        (void)settings.GetBool(key, true);
    }
    return 0;
}
