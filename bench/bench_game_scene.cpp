/*
 * Sets up and tears down a complete game scene for a benchmark, and supplies the boards to play on
 * it. The constructor redirects the log, prepares the scene's preferences and settings, stores the
 * chosen level's index, then builds, loads and runs one frame, so callers start from a scene
 * already running. The boards are made on first use and kept for the whole process, so references
 * to them stay valid between scenes.
 */
#include "bench_game_scene.h"

#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/settings.h"
#include "game/scene/game_scene_builder.h"
#include "game/shared/stored_keys.h"

namespace bench {

namespace {
std::filesystem::path MakeTempFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "beads-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the returned path is the folder actually
    // made; failure gives an empty path.
    if (!::mkdtemp(folder.data())) return {};
    return folder;
}
}  // namespace

BenchGameScene::BenchGameScene(const game::CatalogueLevel& level, Prefs prefs)
    : folder_(MakeTempFolder()) {
    previousSink_ = engine::Log::SetSink(
        std::make_shared<engine::StreamLogSink>((folder_ / "beads.log").string()));
    scene_ = std::make_unique<engine::Scene>();
    if (prefs == Prefs::OnDisk) scene_->SetPrefs(engine::PrefsStore::Open(folder_ / "prefs.db"));
    scene_->SetSettings(
        engine::Settings::FromFile(std::string(BEADS_ASSET_DIR) + "/config/game.json"));
    std::vector<game::CatalogueLevel> levels = ShippedLevels();
    std::size_t index = 0;
    while (index < levels.size() && levels[index].name != level.name) ++index;
    // Levels are matched by name alone. With 60 shipped levels and no match, index is 60, which is
    // the appended level's place.
    if (index == levels.size()) levels.push_back(level);
    game::StoredKeys::kLevel.Write(scene_->prefs(), static_cast<int>(index));
    game::GameSceneConfig config;
    config.levels = std::move(levels);
    game_ = game::GameSceneBuilder::Build(*scene_, config);
    scene_->Load();
    scene_->Frame(kFrame);
}

BenchGameScene::~BenchGameScene() {
    // The game goes before the scene it was built on, and the log sink is put back only after both
    // are gone.
    game_.reset();
    scene_.reset();
    engine::Log::SetSink(previousSink_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

const std::vector<game::CatalogueLevel>& BenchGameScene::ShippedLevels() {
    static const std::vector<game::CatalogueLevel> levels = [] {
        game::GameSceneConfig config;
        return game::LevelCatalogueFile::Load(config.levelsDirectory, 8);
    }();
    return levels;
}

const game::CatalogueLevel& BenchGameScene::LargestShippedLevel() {
    static const game::CatalogueLevel largest = [] {
        game::CatalogueLevel best;
        // The strict comparison keeps the first of equally large boards.
        for (const game::CatalogueLevel& level : ShippedLevels())
            if (level.picture.width * level.picture.height >
                best.picture.width * best.picture.height)
                best = level;
        return best;
    }();
    return largest;
}

const game::CatalogueLevel& BenchGameScene::StripedLevel(int side) {
    // Map nodes don't move, so references handed out earlier survive adding another side.
    static std::map<int, game::CatalogueLevel> made;
    auto found = made.find(side);
    if (found != made.end()) return found->second;
    const game::Rgba8 palette[] = {{255, 0, 0, 255},     {0, 255, 0, 255},   {0, 0, 255, 255},
                                   {255, 255, 0, 255},   {0, 255, 255, 255}, {255, 0, 255, 255},
                                   {255, 255, 255, 255}, {0, 0, 0, 255}};
    std::vector<game::Rgba8> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels.push_back(palette[(x + y) % 8]);
    game::CatalogueLevel level;
    level.name = "Level_Striped";
    level.picture = game::LevelImage::FromTopRowFirst(side, side, pixels);
    return made.emplace(side, std::move(level)).first->second;
}

}  // namespace bench
