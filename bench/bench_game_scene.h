#pragma once
// The real game scene for benchmarks, built as the game builds it: the shipped config
// (assets/config/game.json, so the pools have their shipped sizes), the whole shipped catalogue
// with the level under test in it (added at its end when it is not a shipped one) and chosen
// as the player's level, preferences in a database file, and the game's own log sink writing
// to a file, all in a temporary folder. That sink also echoes every line to stderr: run the
// benchmarks with 2>/dev/null to keep the report readable.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/scene/game_scene.h"
#include "game/board/level_catalogue_file.h"

namespace bench {

// The frame length of a frame that runs exactly one physics step.
constexpr double kOneStepFrame = 0.02;
constexpr double kFrame = 1.0 / 60.0;

class BenchGameScene {
public:
    // Where the preferences live: in memory, or in a database file in the temporary folder.
    enum class Prefs { InMemory, OnDisk };

    explicit BenchGameScene(const game::CatalogueLevel& level, Prefs prefs = Prefs::OnDisk);
    ~BenchGameScene();
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

    engine::Scene& scene() { return *scene_; }
    game::GameScene& game() { return *game_; }

    // The shipped catalogue as the game loads it.
    static const std::vector<game::CatalogueLevel>& ShippedLevels();
    // The largest board of the shipped catalogue.
    static const game::CatalogueLevel& LargestShippedLevel();
    // A side x side picture of eight colours in diagonal stripes.
    static const game::CatalogueLevel& StripedLevel(int side);

private:
    std::filesystem::path folder_;
    std::shared_ptr<engine::LogSink> previousSink_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<game::GameScene> game_;
};

}  // namespace bench
