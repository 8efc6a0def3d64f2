// Shapes drawn from the shape cache's kept pictures look like the shapes drawn afresh, and the
// cache stays one atlas however many shapes pass through it.

#include "app/desktop/shape_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shape_brush.h"
#include "software_screen.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
const engine::Color kBackground{0.96f, 0.93f, 0.88f, 1};

struct Difference {
    int largest = 0;      // the largest difference of one channel of one pixel
    int pixelsOver = 0;   // pixels differing by more than a rounding step in some channel
};

class ShapeCacheTest : public testing::Test {
protected:
    void SetUp() override {
        screen_.emplace(kWidth, kHeight);
        ASSERT_NE(screen_->surface(), nullptr);
        ASSERT_NE(screen_->renderer(), nullptr);
    }
    // A card with its shadow, a faded gradient button, a pill and a circle, at fractions of a
    // pixel.
    void PaintScene(app::ShapeBrush& brush) {
        app::Box card{20.3f, 30.6f, 150, 110};
        brush.Shadow(card, 18, 26, 12, 0.28f, true);
        brush.RoundedRect(card, 18, {1, 0.98f, 0.94f, 1});
        app::Box button{190.75f, 40.2f, 110, 44};
        brush.Shadow(button, 14, 16, 6, 0.22f);
        brush.RoundedRect(button, 14, {0.95f, 0.45f, 0.3f, 0.6f}, {0.8f, 0.3f, 0.2f, 0.6f});
        brush.Pill({190.1f, 120.9f, 100, 30}, {0.3f, 0.6f, 0.9f, 1});
        brush.Circle({80.5f, 190.25f}, 22.4f, {0.9f, 0.8f, 0.2f, 1});
    }

    std::vector<std::uint32_t> Frame(const std::function<void(app::ShapeBrush&)>& paint) {
        screen_->canvas().Clear(kBackground);
        app::ShapeBrush brush(screen_->canvas());
        paint(brush);
        screen_->canvas().Flush();
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        SDL_RenderReadPixels(screen_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        return pixels;
    }

    static Difference Compare(const std::vector<std::uint32_t>& a,
                              const std::vector<std::uint32_t>& b) {
        Difference d;
        for (std::size_t i = 0; i < a.size(); ++i) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                int ca = int(a[i] >> shift & 0xff), cb = int(b[i] >> shift & 0xff);
                worst = std::max(worst, std::abs(ca - cb));
            }
            d.largest = std::max(d.largest, worst);
            if (worst > 2) ++d.pixelsOver;
        }
        return d;
    }

    std::optional<testing_support::SoftwareScreen> screen_;
};

TEST_F(ShapeCacheTest, KeptShapesDrawTheSamePixelsAsFreshOnes) {
    auto scene = [this](app::ShapeBrush& brush) { PaintScene(brush); };
    screen_->canvas().shapeCache().SetEnabled(false);
    const auto fresh = Frame(scene);
    screen_->canvas().shapeCache().SetEnabled(true);
    Frame(scene);  // first asked for: drawn afresh
    const auto kept = Frame(scene);
    ASSERT_EQ(screen_->canvas().shapeCache().shapes(), 6u);
    const auto again = Frame(scene);

    Difference d = Compare(fresh, kept);
    // A software renderer fills an opaque shape's inside by rows where the kept picture has a
    // fan of triangles, so a few pixels along the rims differ; nothing else does.
    EXPECT_LE(d.pixelsOver, 600) << "of " << kWidth * kHeight;
    EXPECT_EQ(Compare(kept, again).largest, 0);
}

TEST_F(ShapeCacheTest, AFadeTintsTheKeptPictureInsteadOfKeepingAnother) {
    screen_->canvas().shapeCache().SetEnabled(true);
    const app::Box box{40.5f, 50.5f, 200, 120};
    for (int frame = 0; frame < 10; ++frame) {
        const float alpha = 1.0f - 0.08f * float(frame);
        const auto kept = Frame([&](app::ShapeBrush& brush) {
            brush.Shadow(box, 20, 24, 10, 0.3f * alpha);
            brush.RoundedRect(box, 20, {0.2f, 0.5f, 0.8f, alpha});
        });
        if (frame < 2) continue;
        screen_->canvas().shapeCache().SetEnabled(false);
        const auto fresh = Frame([&](app::ShapeBrush& brush) {
            brush.Shadow(box, 20, 24, 10, 0.3f * alpha);
            brush.RoundedRect(box, 20, {0.2f, 0.5f, 0.8f, alpha});
        });
        screen_->canvas().shapeCache().SetEnabled(true);
        EXPECT_LE(Compare(fresh, kept).largest, 8) << "alpha " << alpha;
    }
    EXPECT_EQ(screen_->canvas().shapeCache().shapes(), 2u);
}

TEST_F(ShapeCacheTest, AShapeChangingEveryFrameIsNeverKept) {
    screen_->canvas().shapeCache().SetEnabled(true);
    for (int frame = 0; frame < 20; ++frame)
        Frame([&](app::ShapeBrush& brush) {
            brush.RoundedRect({10, 10, 100.0f + float(frame), 50}, 12, {0.5f, 0.5f, 0.5f, 1});
        });
    EXPECT_EQ(screen_->canvas().shapeCache().shapes(), 0u);
}

TEST_F(ShapeCacheTest, ManyShapesRefillOneAtlasAndStillDrawRight) {
    screen_->canvas().shapeCache().SetEnabled(true);
    // Each size is asked for two frames running, so each is kept: far more than one atlas holds.
    for (int size = 0; size < 60; ++size) {
        for (int repeat = 0; repeat < 2; ++repeat)
            Frame([&](app::ShapeBrush& brush) {
                brush.RoundedRect({0, 0, 600.0f + float(size), 500}, 30, {0.4f, 0.7f, 0.3f, 1});
            });
        // 2048 x 2048 holds at most twelve pictures of 600 x 500 or more.
        ASSERT_LE(screen_->canvas().shapeCache().shapes(), 12u) << "size " << size;
    }
    EXPECT_GT(screen_->canvas().shapeCache().atlasResets(), 0);

    auto scene = [this](app::ShapeBrush& brush) { PaintScene(brush); };
    Frame(scene);
    const auto kept = Frame(scene);
    screen_->canvas().shapeCache().SetEnabled(false);
    const auto fresh = Frame(scene);
    EXPECT_LE(Compare(fresh, kept).pixelsOver, 600);
}

}  // namespace
