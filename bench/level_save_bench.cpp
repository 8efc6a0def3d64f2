// Saving the level in progress when the app goes to the background: a 128 x 128 board with every
// bead laid and 1,000 of them wrong, written to a preferences file on disk.

#include <benchmark/benchmark.h>

#include "bench_game_scene.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/player_script.h"
#include "game/shared/stored_keys.h"

namespace {

void BM_PauseSave_128x128With1000WrongBeads(benchmark::State& state) {
    constexpr int kSide = 128;
    constexpr int kWrongBeads = 1000;
    const game::CatalogueLevel& level = bench::BenchGameScene::StripedLevel(kSide);
    bench::BenchGameScene bench(level, bench::BenchGameScene::Prefs::OnDisk);
    game::GameScene& game = bench.game();
    game.gameManager()->StartGame();

    game::LevelStateManager& save = *game.levelStateManager();
    game.player()->currentIndex = kSide * kSide;
    const int index = game.levelManager()->currentLevelIndex.Value();
    for (int k = 0; k < kWrongBeads; ++k)
        save.AddWrongItem(index, k * 16, engine::Color::FromBytes(255, k % 256, 0, 255));

    for (auto _ : state) bench.scene().SendAppPause(true);
    state.counters["record bytes"] = static_cast<double>(
        game::StoredKeys::kLevelState.Read(bench.scene().prefs()).size());
}

}  // namespace

BENCHMARK(BM_PauseSave_128x128With1000WrongBeads)->Unit(benchmark::kMicrosecond);
