// The bead symbols drawn by the window's shapes on SDL's software renderer, read back by pixel;
// the wrong bead's shake; the ink that shows on each colour.

#include "app/desktop/symbol_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "software_screen.h"

namespace app {
namespace {

// Each test of the first kind paints one black symbol on a white 200 by 200 software surface and
// samples a single pixel, so shapes are told apart by which points of their unit box are inked.
// Draw clears, paints through a ShapeBrush, flushes and presents; Inked reads the surface, so it
// has to follow a Draw. The shake and ink tests call static functions of SymbolPainter and need no
// screen.
constexpr int kSide = 200;
const engine::Color kInk{0, 0, 0, 1};

class SymbolPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen_.emplace(kSide, kSide);
        ASSERT_NE(screen_->surface(), nullptr);
        ASSERT_NE(screen_->renderer(), nullptr);
    }
    // Draws the symbol at the middle, 80 pixels from its centre to its box's edge.
    void Draw(game::BeadSymbol symbol) {
        SDL_SetRenderDrawColor(screen_->renderer(), 255, 255, 255, 255);
        SDL_RenderClear(screen_->renderer());
        ShapeBrush brush(screen_->canvas());
        SymbolPainter::Draw(brush, game::BeadSymbolShape::PartsOf(symbol), {100, 100}, 80, kInk);
        // Flushed before the present, so that whatever the canvas still holds is on the surface
        // when Inked reads it.
        screen_->canvas().Flush();
        SDL_RenderPresent(screen_->renderer());
    }
    // Inked: darker than mid grey, at a point of the unit box.
    bool Inked(float x, float y) const {
        // Maps the unit box, centre at zero and y downwards, to pixels: (0.62, 0) gives x = 100 +
        // 49.6, cut to 149, and y = 100.
        const int px = int(100 + x * 80), py = int(100 + y * 80);
        return screen_->At(px, py).g < 128;
    }

    std::optional<testing_support::SoftwareScreen> screen_;
};

TEST_F(SymbolPainterTest, EachSymbolIsDrawnAsItsOwnShape) {
    using S = game::BeadSymbol;
    // The points sit where similar shapes disagree: (0.5, 0.5) is blank for Plus and inked for
    // Cross, (0.7, 0) the other way round, and (0.5, -0.58) parts Slash from Backslash.
    struct Case {
        S symbol;
        float x, y;
        bool inked;
    } cases[] = {
        {S::Dot, 0, 0, true},           {S::Ring, 0, 0, false},         {S::Ring, 0.62f, 0, true},
        {S::Square, 0.55f, 0.55f, true}, {S::SquareOutline, 0, 0, false}, {S::SquareOutline, 0.62f, 0, true},
        {S::Diamond, 0.6f, 0.6f, false}, {S::Diamond, 0, 0.7f, true},   {S::TriangleUp, 0, 0.4f, true},
        {S::TriangleUp, 0, -0.95f, false}, {S::TriangleDown, 0, 0.7f, true}, {S::Plus, 0.7f, 0, true},
        {S::Plus, 0.5f, 0.5f, false},   {S::Cross, 0.5f, 0.5f, true},   {S::Cross, 0.7f, 0, false},
        {S::BarHorizontal, 0.7f, 0, true}, {S::BarHorizontal, 0, 0.7f, false},
        {S::BarVertical, 0, 0.7f, true}, {S::BarVertical, 0.7f, 0, false},
        {S::TwoDots, -0.45f, 0, true},  {S::TwoDots, 0, 0, false},      {S::Slash, 0.5f, -0.58f, true},
        {S::Backslash, 0.5f, -0.58f, false},
    };
    for (const Case& c : cases) {
        Draw(c.symbol);
        EXPECT_EQ(Inked(c.x, c.y), c.inked)
            << game::BeadPalette::SymbolName(c.symbol) << " at " << c.x << ", " << c.y;
    }
}

TEST(SymbolPainterShake, TheWrongBeadsMarkShakesBrieflyThenStandsStill) {
    EXPECT_EQ(SymbolPainter::ShakeOffset(-0.1), 0);
    EXPECT_EQ(SymbolPainter::ShakeOffset(SymbolPainter::kShakeSeconds), 0);
    EXPECT_EQ(SymbolPainter::ShakeOffset(3), 0);
    // The largest offset to either side, sampled every hundredth of a second over the whole shake.
    float widest = 0;
    for (double age = 0; age < SymbolPainter::kShakeSeconds; age += 0.01)
        widest = std::max(widest, std::abs(SymbolPainter::ShakeOffset(age)));
    EXPECT_GT(widest, 0.1f) << "a visible shake, in pin widths";
    EXPECT_LT(widest, 0.25f);
}

TEST(SymbolPainterInk, DarkOnLightColoursAndWhiteOnDarkOnes) {
    // Only the ink's red channel is read: below 0.5 counts as dark ink, above it as light.
    EXPECT_LT(SymbolPainter::InkOn({1, 1, 1, 1}).r, 0.5f);
    EXPECT_LT(SymbolPainter::InkOn({0.96f, 0.81f, 0.1f, 1}).r, 0.5f);  // yellow
    EXPECT_GT(SymbolPainter::InkOn({0.83f, 0.15f, 0.23f, 1}).r, 0.5f);  // red
    EXPECT_GT(SymbolPainter::InkOn({0.11f, 0.11f, 0.12f, 1}).r, 0.5f);  // black
}

}  // namespace
}  // namespace app
