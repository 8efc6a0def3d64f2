// Painting the UI of the real game scene into a software renderer (no window, no GPU): the
// heads-up display alone, and with the level-complete panel over it. A window's GPU renderer
// draws the same triangles faster, so these numbers are an upper bound of the painter's cost.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/common/game_session.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/ui_painter.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/scene/scene.h"
#include "engine/time/time_source.h"
#include "game/ui/ui_manager.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class PaintFixture {
public:
    // `keepShapes`: draw rounded rectangles and shadows from the shape cache's pictures, as a
    // GPU renderer does.
    explicit PaintFixture(bool keepShapes = false) {
        TTF_Init();
        folder_ = std::filesystem::temp_directory_path() /
                  ("beads_ui_bench_" + std::to_string(std::random_device{}()));
        app::SessionOptions options;
        options.dataDir = folder_.string();
        options.logToFile = false;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        session_ = std::make_unique<app::GameSession>(
            options, std::make_unique<engine::ManualTimeSource>());
        for (int i = 0; i < 30; ++i) session_->scene().Frame(1.0 / 60);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<app::SdlCanvas>(renderer_, kFont);
        canvas_->shapeCache().SetEnabled(keepShapes);
    }
    ~PaintFixture() {
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        session_.reset();
        TTF_Quit();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    game::UiManager& ui() { return *session_->scene().FindObjectOfType<game::UiManager>(); }
    void Paint() {
        canvas_->Clear({0.96f, 0.93f, 0.88f, 1});
        painter_.Paint(session_->scene(), *canvas_, kHeight);
        SDL_RenderPresent(renderer_);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<app::GameSession> session_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<app::SdlCanvas> canvas_;
    app::UiPainter painter_;
};

void BM_PaintHud(benchmark::State& state) {
    PaintFixture fixture(state.range(0) != 0);
    fixture.ui().rateUsPanel->SetActive(false);
    fixture.ui().startPanel->SetActive(false);
    for (auto _ : state) fixture.Paint();
}
BENCHMARK(BM_PaintHud)->ArgName("keptShapes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PaintHudAndLevelCompletePanel(benchmark::State& state) {
    PaintFixture fixture(state.range(0) != 0);
    fixture.ui().rateUsPanel->SetActive(false);
    fixture.ui().startPanel->SetActive(false);
    fixture.ui().LevelCompletePanel->SetActive(true);
    fixture.ui().progressionFillImage->SetFillAmount(0.6f);
    int percent = 0;
    for (auto _ : state) {
        // The percentage climbs as the fill does: a new text now and then, as in play.
        fixture.ui().progressionPercentageText->SetText("%" + std::to_string(++percent / 8 % 100));
        fixture.Paint();
    }
}
BENCHMARK(BM_PaintHudAndLevelCompletePanel)
    ->ArgName("keptShapes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
