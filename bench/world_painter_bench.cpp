// One frame of the world painter on SDL's software renderer (a 540 x 960 surface, as under Xvfb),
// over the real game scene with its board shown and framed to fill the window's width (the camera
// is put there here, whatever the scene's own framing): the largest board of the shipped catalogue
// and a 128 x 128 board, with no beads yet and with a bead on every pin; and a frame in which a
// bead comes to rest, as while the player holds a button.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/world_painter.h"
#include "bench_game_scene.h"
#include "engine/log/log.h"
#include "engine/pool/object_pool.h"
#include "engine/present/renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/camera.h"
#include "game/board/board_geometry.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/scene/game_scene_builder.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A started level together with the software renderer that draws it. The constructor collects the
// level's pins and places the camera; after that LayNextBead and TakeBeadsAway change what is on
// the board, and Paint draws it as it stands without advancing the scene.
class PaintedBoard {
public:
    explicit PaintedBoard(const game::CatalogueLevel& level) {
        previousSink_ = engine::Log::SetSink(nullptr);
        const int pins = level.picture.width * level.picture.height;
        // Both pools are sized to the board, one bead for each pin: 16,384 of each for 128 x 128.
        scene_.SetSettings(
            engine::Settings::FromJson({{"pools.BackPin", pins}, {"pools.Pin", pins}}));
        scene_.input().SetScreenSize(kWidth, kHeight);
        game::GameSceneConfig config;
        config.levels = std::vector<game::CatalogueLevel>{level};
        game_ = game::GameSceneBuilder::Build(scene_, config);
        scene_.Load();
        scene_.Frame(bench::kFrame);
        game_->gameManager()->enebleSaveGame = false;
        game_->gameManager()->StartGame();
        scene_.Frame(bench::kFrame);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<app::SdlCanvas>(renderer_, "");
        // Without a level or a pin parent the list stays empty; LayNextBead then returns false at
        // once and the camera is left alone.
        game::Level* shown = game_->levelManager()->currentLevel();
        if (shown && shown->pinParent)
            for (engine::GameObject* pin : shown->pinParent->children()) pins_.push_back(pin);
        FrameTheBoard();
    }
    ~PaintedBoard() {
        // As a member, the painter would outlive this body and so the renderer, which is why it
        // has to let go of its resources first. The canvas then goes before the renderer it draws
        // with, and the renderer before its surface.
        painter_.Release();
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        game_.reset();
        engine::Log::SetSink(previousSink_);
    }

    // Puts a bead on the next pin without one; false when every pin has one.
    bool LayNextBead() {
        // Also returns false further down when the pool hands out no bead, which ends the fill
        // loop in SteadyFrame.
        if (laid_ >= pins_.size()) return false;
        engine::GameObject& pin = *pins_[laid_++];
        glm::vec3 at = pin.transform().position() + glm::vec3(0, 0.05f, 0);
        engine::GameObject* bead =
            scene_.GetSystem<engine::ObjectPool>().Get("Pin", at, game::Level::BeadRotation());
        // The bead takes its pin's colour; if a renderer or the pin's material is absent, it keeps
        // the colour it came with.
        auto* look = bead ? bead->GetComponent<engine::Renderer>() : nullptr;
        auto* wanted = pin.GetComponent<engine::Renderer>();
        if (look && wanted && wanted->sharedMaterial())
            look->material().SetColor(wanted->sharedMaterial()->color());
        return bead != nullptr;
    }
    void TakeBeadsAway() {
        // Walks a separate list, so returning a bead cannot disturb the iteration.
        for (engine::GameObject* bead : beads())
            scene_.GetSystem<engine::ObjectPool>().Return(*bead);
        // The next bead goes on the first pin again.
        laid_ = 0;
    }
    void Paint() {
        painter_.Paint(scene_, *canvas_, kHeight);
        // SDL may queue draw calls until the present, so it belongs to the measured work.
        SDL_RenderPresent(renderer_);
    }
    std::size_t pins() const { return pins_.size(); }

private:
    // The camera straight above the board, its pins filling the window's width, as the game
    // frames its boards.
    void FrameTheBoard() {
        engine::Camera* camera = engine::Camera::main(scene_);
        if (!camera || pins_.empty()) return;
        // Starting from reversed extremes lets the first pin set both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (engine::GameObject* pin : pins_) {
            lo = glm::min(lo, pin->transform().position());
            hi = glm::max(hi, pin->transform().position());
        }
        // One spacing is added as a margin on each side. Dividing by the view's half extent at
        // distance one gives the distance at which that width fits: pins from x = 0 to 10, a
        // spacing of 0.5 and a half extent of 0.25 give 5.5 / 0.25 = 22. The result is used
        // directly as y, so it fits pins lying at y = 0.
        float halfWidth = (hi.x - lo.x) / 2 + game::BoardGeometry::kPinSpacing;
        float height = halfWidth / camera->viewHalfExtents().x;
        camera->transform().SetPosition({(lo.x + hi.x) / 2, height, (lo.z + hi.z) / 2});
    }

    // Finds beads by name and skips inactive objects.
    std::vector<engine::GameObject*> beads() {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : scene_.objects())
            if (object->name() == "Pin" && object->activeInHierarchy()) found.push_back(object);
        return found;
    }

    std::shared_ptr<engine::LogSink> previousSink_;
    engine::Scene scene_;
    std::unique_ptr<game::GameScene> game_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<app::SdlCanvas> canvas_;
    app::WorldPainter painter_;
    std::vector<engine::GameObject*> pins_;
    // Index of the next pin to get a bead; the pins before it have had their turn.
    std::size_t laid_ = 0;
};

void SteadyFrame(benchmark::State& state, const game::CatalogueLevel& level, bool filled) {
    PaintedBoard board(level);
    if (filled)
        while (board.LayNextBead()) {
        }
    // The first paint is untimed, so what the painter does only once for a new picture is not
    // counted.
    board.Paint();
    for (auto _ : state) board.Paint();
    state.counters["pins"] = double(board.pins());
}

void BeadComesToRest(benchmark::State& state, const game::CatalogueLevel& level) {
    PaintedBoard board(level);
    board.Paint();
    for (auto _ : state) {
        // Normally an iteration times laying one bead and painting it. On a full board, after 100
        // beads on 100 pins for example, the reset is untimed: the beads go, the empty board is
        // painted so the painter has seen it, and one bead is laid. The timed paint below then
        // still meets exactly one new bead.
        if (!board.LayNextBead()) {
            state.PauseTiming();
            board.TakeBeadsAway();
            board.Paint();
            board.LayNextBead();
            state.ResumeTiming();
        }
        board.Paint();
    }
    state.counters["pins"] = double(board.pins());
}

void BM_WorldPaint_LargestShipped_Empty(benchmark::State& state) {
    SteadyFrame(state, bench::BenchGameScene::LargestShippedLevel(), false);
}
void BM_WorldPaint_LargestShipped_Filled(benchmark::State& state) {
    SteadyFrame(state, bench::BenchGameScene::LargestShippedLevel(), true);
}
void BM_WorldPaint_LargestShipped_BeadComesToRest(benchmark::State& state) {
    BeadComesToRest(state, bench::BenchGameScene::LargestShippedLevel());
}
void BM_WorldPaint_128x128_Empty(benchmark::State& state) {
    SteadyFrame(state, bench::BenchGameScene::StripedLevel(128), false);
}
// Draws twice as many objects as the empty run, a bead for each of the 16,384 pins.
void BM_WorldPaint_128x128_Filled(benchmark::State& state) {
    SteadyFrame(state, bench::BenchGameScene::StripedLevel(128), true);
}

}  // namespace

BENCHMARK(BM_WorldPaint_LargestShipped_Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPaint_LargestShipped_Filled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPaint_LargestShipped_BeadComesToRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPaint_128x128_Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldPaint_128x128_Filled)->Unit(benchmark::kMicrosecond);
