// A whole launch on a hostile preferences store: the input holds the stored texts of every text
// key, separated by the byte 0x1E, in the order of kTextKeys, and the last byte picks the stored
// "Level". The real game scene is built on the shipped catalogue and settings, a level is started
// and played a little, and the app is paused (which saves). Every record the game then holds in
// the store must be readable by its own reader.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_store.h"
#include "fuzz_support.h"
#include "game/board/level_catalogue_file.h"
#include "game/core/game_manager.h"
#include "game/core/level_save_file.h"
#include "game/economy/stored_amounts.h"
#include "game/scene/board_builder.h"
#include "game/scene/game_scene.h"
#include "game/scene/game_scene_builder.h"
#include "game/services/promo/cross_promo_item.h"
#include "game/shared/stored_keys.h"

namespace {

using game::StoredKeys;

constexpr char kSeparator = '\x1e';
const game::StoredText* const kTextKeys[] = {
    &StoredKeys::kLevelState,   &StoredKeys::kEconomy,         &StoredKeys::kOwnedItems,
    &StoredKeys::kLockedLevels, &StoredKeys::kCompletedLevels, &StoredKeys::kLastDailyReward,
    &StoredKeys::kLastSpin,     &StoredKeys::kDownloadedItems, &StoredKeys::kActiveHama,
};

const std::vector<game::CatalogueLevel>& ShippedLevels() {
    static const std::vector<game::CatalogueLevel> levels =
        game::LevelCatalogueFile::Load(std::filesystem::path(BEADS_FUZZ_ASSET_DIR) / "levels",
                                       game::BoardBuilder::kColourButtonCount);
    return levels;
}

// Read once; each launch gets a copy of its own.
const engine::Settings& ShippedSettings() {
    static const engine::Settings settings = [] {
        engine::Settings read = engine::Settings::FromFile(
            (std::filesystem::path(BEADS_FUZZ_ASSET_DIR) / "config" / "game.json").string(),
            engine::NoEnvironment());
        // Small pools keep a launch quick; the boards need no more.
        for (const char* pool : {"pools.BackPin", "pools.Pin"}) read.Set(pool, 300);
        for (const char* pool : {"pools.BoxPin", "pools.ConePin", "pools.DiamondPin",
                                 "pools.HearthPin", "pools.StarPin"})
            read.Set(pool, 8);
        return read;
    }();
    return settings;
}

engine::PrefsStore StoreOf(std::string_view input) {
    engine::PrefsStore prefs = engine::PrefsStore::InMemory();
    if (input.empty()) return prefs;
    StoredKeys::kLevel.Write(prefs, static_cast<unsigned char>(input.back()) % 8);
    input.remove_suffix(1);
    for (const game::StoredText* key : kTextKeys) {
        const auto end = input.find(kSeparator);
        key->Write(prefs, input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return prefs;
}

void RequireReadableRecords(const engine::PrefsStore& prefs) {
    if (prefs.HasKey(StoredKeys::kLevelState.name))
        fuzz::Require(
            game::LevelSaveFile::FromJsonText(StoredKeys::kLevelState.Read(prefs)).has_value(),
            "the game saved a level record it cannot read");
    if (prefs.HasKey(StoredKeys::kDownloadedItems.name)) {
        std::string error;
        fuzz::Require(
            game::CrossPromoItem::ParseList(StoredKeys::kDownloadedItems.Read(prefs), {}, error)
                .has_value(),
            "the game saved a list of downloaded games it cannot read");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::vector<game::CatalogueLevel>& levels = ShippedLevels();
    engine::Scene scene;
    scene.SetPrefs(StoreOf(fuzz::AsText(data, size)));
    scene.SetSettings(ShippedSettings());
    game::GameSceneConfig config;
    config.levels = levels;
    std::unique_ptr<game::GameScene> game = game::GameSceneBuilder::Build(scene, config);
    scene.Load();
    scene.Frame(1.0 / 60.0);
    game->gameManager()->StartGame();
    for (int frame = 0; frame < 90; ++frame) scene.Frame(1.0 / 60.0);
    scene.SendAppPause(true);
    RequireReadableRecords(scene.prefs());
    scene.SendAppPause(false);
    scene.SendAppQuit();
    RequireReadableRecords(scene.prefs());
    return 0;
}
