// One frame of the bead stage on the real game scene: a finger holds the colour button of the
// pin the guide cone marks, so the dispenser steps, its trigger meets pins, beads are laid (and
// fly, where the bead's flight component is in place), combos are timed and the end of the
// stage is checked. A board that is filled is played again from nothing in a scene launched
// anew, as a first play is (not timed). The scene
// is the game's (see BenchGameScene): shipped pool sizes, the log file, the whole catalogue.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench_finger.h"
#include "bench_game_scene.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene_builder.h"

namespace {

// One colour over the whole board: the finger goes down once and stays, so no frame pays for a
// press (a press walks the whole scene in the UI event system, which dwarfs the rest).
game::CatalogueLevel OneColourLevel(int side) {
    game::CatalogueLevel level;
    level.name = "Level_OneColour";
    level.picture = game::LevelImage::FromTopRowFirst(
        side, side, std::vector<game::Rgba8>(side * side, game::Rgba8{255, 0, 0, 255}));
    return level;
}

// A board played from its first pin in a scene just launched, as a first play is.
class FreshBoard {
public:
    explicit FreshBoard(const game::CatalogueLevel& level)
        : bench_(level), game_(bench_.game()), finger_(game_, Start(level)) {}

    bench::BenchGameScene& bench() { return bench_; }
    bench::Finger& finger() { return finger_; }

private:
    // Starts the level and gives the picture the finger reads (its buttons are set by then).
    const game::LevelImage& Start(const game::CatalogueLevel& level) {
        game_.gameManager()->enebleSaveGame = false;
        bench::MoveColourButtonsBelowTheBoard(game_, level.picture);
        game_.gameManager()->StartGame();
        return level.picture;
    }

    bench::BenchGameScene bench_;
    game::GameScene& game_;
    bench::Finger finger_;
};

void BeadStageFrame(benchmark::State& state, const game::CatalogueLevel& level) {
    const int pins = level.picture.width * level.picture.height;
    auto board = std::make_unique<FreshBoard>(level);
    std::int64_t laid = 0, boards = 0;
    for (auto _ : state) {
        game::GameScene& game = board->bench().game();
        game::PlayerScript& player = *game.player();
        board->finger().BeforeFrame();
        const int before = player.currentIndex;
        board->bench().scene().Frame(bench::kFrame);
        if (player.currentIndex > before) laid += player.currentIndex - before;
        if (game.gameManager()->levelState.Value() != game::Enums::LevelState::start ||
            game.follower()->percent() <= 0) {
            state.PauseTiming();
            board.reset();
            board = std::make_unique<FreshBoard>(level);
            ++boards;
            state.ResumeTiming();
        }
    }
    state.counters["pins"] = pins;
    state.counters["beads/frame"] =
        benchmark::Counter(static_cast<double>(laid) / state.iterations());
    state.counters["boards"] = static_cast<double>(boards);
}

void BM_BeadStageFrame_LargestShipped(benchmark::State& state) {
    const game::CatalogueLevel& level = bench::BenchGameScene::LargestShippedLevel();
    state.SetLabel(level.name + " " + std::to_string(level.picture.width) + "x" +
                   std::to_string(level.picture.height));
    BeadStageFrame(state, level);
}

void BM_BeadStageFrame_128x128(benchmark::State& state) {
    const game::CatalogueLevel& level = bench::BenchGameScene::StripedLevel(128);
    BeadStageFrame(state, level);
}

void BM_BeadStageFrame_HeldOneColour16x16(benchmark::State& state) {
    static const game::CatalogueLevel level = OneColourLevel(16);
    BeadStageFrame(state, level);
}

void BM_BeadStageFrame_HeldOneColour128x128(benchmark::State& state) {
    static const game::CatalogueLevel level = OneColourLevel(128);
    BeadStageFrame(state, level);
}

}  // namespace

BENCHMARK(BM_BeadStageFrame_HeldOneColour16x16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeadStageFrame_HeldOneColour128x128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeadStageFrame_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeadStageFrame_128x128)->Unit(benchmark::kMicrosecond);
