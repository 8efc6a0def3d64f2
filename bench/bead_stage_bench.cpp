// One frame of the bead stage on the real game scene: a finger holds the colour button of the
// pin the guide cone marks, so the dispenser steps, its trigger meets pins, beads are laid (and
// fly, where the bead's flight component is in place), combos are timed and the end of the
// stage is checked. A board that is filled is played again from nothing (not timed).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/log/log.h"
#include "engine/present/renderer.h"
#include "engine/scene/scene.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/player_script.h"
#include "game/scene/game_scene_builder.h"
#include "game/board/level_path_builder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

game::CatalogueLevel LargestShippedLevel() {
    game::GameSceneConfig config;
    game::CatalogueLevel largest;
    for (game::CatalogueLevel& level : game::LevelCatalogueFile::Load(config.levelsDirectory, 8))
        if (level.picture.width * level.picture.height >
            largest.picture.width * largest.picture.height)
            largest = level;
    return largest;
}

// Eight colours in diagonal stripes.
game::CatalogueLevel StripedLevel(int side) {
    const game::Rgba8 palette[] = {{255, 0, 0, 255},     {0, 255, 0, 255},   {0, 0, 255, 255},
                                   {255, 255, 0, 255},   {0, 255, 255, 255}, {255, 0, 255, 255},
                                   {255, 255, 255, 255}, {0, 0, 0, 255}};
    std::vector<game::Rgba8> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels.push_back(palette[(x + y) % 8]);
    game::CatalogueLevel level;
    level.name = "Level_Striped";
    level.picture = game::LevelImage::FromTopRowFirst(side, side, pixels);
    return level;
}

// One colour over the whole board: the finger goes down once and stays, so no frame pays for a
// press (a press walks the whole scene in the UI event system, which dwarfs the rest).
game::CatalogueLevel OneColourLevel(int side) {
    game::CatalogueLevel level;
    level.name = "Level_OneColour";
    level.picture = game::LevelImage::FromTopRowFirst(
        side, side, std::vector<game::Rgba8>(side * side, game::Rgba8{255, 0, 0, 255}));
    return level;
}

// The finger: finds the pin under the guide cone by its cell and holds that colour's button.
class Finger {
public:
    Finger(game::GameScene& game, const game::LevelImage& picture)
        : game_(game), picture_(picture) {
        auto buttons = game.colourButtons();
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            if (!buttons[i]->activeSelf()) continue;
            engine::Color32 c = buttons[i]->GetComponent<engine::Renderer>()->sharedMaterial()
                                    ->color().ToBytes();
            buttonOf_[{c.r, c.g, c.b, c.a}] = i;
        }
    }

    void BeforeFrame() {
        engine::Input& input = game_.scene().input();
        int wanted = ButtonForMarkedPin();
        // After a bounce the dispenser waits for a lift, as a player would give it.
        if (held_ >= 0 && (wanted != held_ || game_.follower()->locked)) {
            input.ReleasePointer(input.mousePosition());
            held_ = -1;
            return;  // a lift takes a frame of its own
        }
        if (wanted >= 0 && held_ < 0) {
            input.PressPointer(game_.ScreenPointOfButton(wanted));
            held_ = wanted;
        }
    }

    void Lift() {
        engine::Input& input = game_.scene().input();
        input.ReleasePointer(input.mousePosition());
        held_ = -1;
    }

private:
    int ButtonForMarkedPin() const {
        glm::vec3 mark = game_.guideCone()->transform().position();
        const float spacing = game::LevelPathBuilder::kPinSpacing;
        int column = static_cast<int>(std::lround((mark.x + spacing * (picture_.width / 2)) / spacing));
        int row = static_cast<int>(std::lround((mark.z + picture_.height / 10.0f) / spacing));
        if (column < 0 || column >= picture_.width || row < 0 || row >= picture_.height) return -1;
        game::Rgba8 p = picture_.Pixel(column, row);
        auto found = buttonOf_.find({p.r, p.g, p.b, p.a});
        return found == buttonOf_.end() ? -1 : found->second;
    }

    game::GameScene& game_;
    const game::LevelImage& picture_;
    std::map<std::tuple<int, int, int, int>, int> buttonOf_;
    int held_ = -1;
};

void BeadStageFrame(benchmark::State& state, const game::CatalogueLevel& level) {
    auto previousSink = engine::Log::SetSink(nullptr);
    const int pins = level.picture.width * level.picture.height;
    engine::Scene scene;
    scene.SetSettings(engine::Settings::FromJson({{"pools.BackPin", pins}, {"pools.Pin", pins}}));
    game::GameSceneConfig config;
    config.levels = std::vector<game::CatalogueLevel>{level};
    auto game = game::GameSceneBuilder::Build(scene, config);
    scene.Load();
    scene.Frame(kFrame);
    game::GameManager& manager = *game->gameManager();
    game::PlayerScript& player = *game->player();
    manager.enebleSaveGame = false;
    // The scene lays the buttons out for catalogue boards; a larger board would cover them, and
    // a press would land on a pin. Put them below the board's lowest row.
    const float lowestRow = -level.picture.height / 10.0f;
    engine::GameObject& buttons = *game->levelManager()->colorButtonsRoot.Get();
    glm::vec3 at = buttons.transform().position();
    buttons.transform().SetPosition({at.x, at.y, std::min(at.z, lowestRow - 0.75f)});
    manager.StartGame();
    Finger finger(*game, level.picture);

    std::int64_t laid = 0, boards = 0;
    for (auto _ : state) {
        finger.BeforeFrame();
        const int before = player.currentIndex;
        scene.Frame(kFrame);
        if (player.currentIndex > before) laid += player.currentIndex - before;
        if (manager.levelState.Value() != game::Enums::LevelState::start ||
            game->follower()->percent() <= 0) {
            state.PauseTiming();
            finger.Lift();
            scene.Frame(kFrame);
            manager.Restart();
            ++boards;
            state.ResumeTiming();
        }
    }
    state.counters["pins"] = pins;
    state.counters["beads/frame"] =
        benchmark::Counter(static_cast<double>(laid) / state.iterations());
    state.counters["boards"] = static_cast<double>(boards);
    engine::Log::SetSink(previousSink);
}

void BM_BeadStageFrame_LargestShipped(benchmark::State& state) {
    static const game::CatalogueLevel level = LargestShippedLevel();
    state.SetLabel(level.name + " " + std::to_string(level.picture.width) + "x" +
                   std::to_string(level.picture.height));
    BeadStageFrame(state, level);
}

void BM_BeadStageFrame_128x128(benchmark::State& state) {
    static const game::CatalogueLevel level = StripedLevel(128);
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
