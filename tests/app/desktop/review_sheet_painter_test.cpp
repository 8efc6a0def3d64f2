/*
 * Puts a review sheet up in an engine scene, then checks where presses go and what gets painted.
 * PutSheetUp runs the review flow until the scene's LocalReviewService shows a sheet; after that a
 * test hands points to TakePress, or paints and samples single pixels. Scenes that skip that step
 * are the counterpart: the press is not taken and the cleared background stays as it was.
 */
#include "app/desktop/review_sheet_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/scene.h"
#include "sdk/review/local_review_service.h"
#include "software_screen.h"

namespace app {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The review service with its sheet up: a launch of a flow it gave out.
void PutSheetUp(engine::Scene& scene) {
    auto& service = scene.GetSystem<sdk::LocalReviewService>();
    auto client = service.CreateClient();
    auto request = client->RequestReviewFlow();
    // The request's result is dereferenced below, so a frame has to run first; the launch likewise
    // gets a frame before the sheet is looked for.
    scene.Frame(1.0 / 60);
    client->LaunchReviewFlow(*request->result());
    scene.Frame(1.0 / 60);
    ASSERT_TRUE(service.sheet());
}

TEST(ReviewSheetPainter, TheSheetTakesEveryPressAndClosesOnEitherAnswer) {
    struct Case {
        const char* where;
        glm::vec2 point;
        bool closes;
    };
    const Case cases[] = {
        {"not now", ReviewSheetPainter::NotNowButton(kWidth, kHeight).centre(), true},
        {"submit", ReviewSheetPainter::SubmitButton(kWidth, kHeight).centre(), true},
        {"the sheet's title", ReviewSheetPainter::Sheet(kWidth, kHeight).centre(), false},
        {"the dimmed game above", {kWidth / 2.0f, 100}, false},
    };
    for (const Case& c : cases) {
        // An answer closes the sheet, so each case starts from a scene of its own and cannot
        // inherit the state left by the one before.
        engine::Scene scene;
        PutSheetUp(scene);
        EXPECT_TRUE(ReviewSheetPainter::TakePress(scene, c.point, kWidth, kHeight)) << c.where;
        EXPECT_EQ(!scene.GetSystem<sdk::LocalReviewService>().sheet(), c.closes) << c.where;
    }
}

TEST(ReviewSheetPainter, WithoutASheetPressesReachTheGame) {
    engine::Scene scene;
    EXPECT_FALSE(ReviewSheetPainter::TakePress(
        scene, ReviewSheetPainter::SubmitButton(kWidth, kHeight).centre(), kWidth, kHeight));
}

// Painted into a software renderer: nothing while the service shows no sheet; the sheet's
// white over the bottom of the screen, its blue "Submit" and the dimmed game above once it does.
TEST(ReviewSheetPainter, PaintsTheSheetOnlyWhileTheServiceShowsIt) {
    // The font library has to outlive the canvas that is given a font file. The inner block
    // destroys the screen before TTF_Quit is reached.
    ASSERT_EQ(TTF_Init(), 0);
    {
        testing_support::SoftwareScreen screen(
            kWidth, kHeight, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        ASSERT_NE(screen.renderer(), nullptr);
        auto colourAt = [&](glm::vec2 point) {
            const testing_support::Rgb p = screen.At(int(point.x), int(point.y));
            return std::array<int, 3>{p.r, p.g, p.b};
        };
        auto paint = [&](engine::Scene& scene) {
            // Half grey is 0.5 * 255 = 127.5, read back as 128: the value expected wherever
            // nothing was painted.
            screen.canvas().Clear({0.5f, 0.5f, 0.5f, 1});
            ReviewSheetPainter::Paint(scene, screen.canvas(), kWidth, kHeight);
            // The canvas is flushed and the renderer presented before colourAt reads the surface,
            // so the pixels it sees include the whole frame.
            screen.canvas().Flush();
            SDL_RenderPresent(screen.renderer());
        };
        const Box sheet = ReviewSheetPainter::Sheet(kWidth, kHeight);
        const glm::vec2 sheetCorner{sheet.x + 8, sheet.bottom() - 8};
        const glm::vec2 submit = ReviewSheetPainter::SubmitButton(kWidth, kHeight).centre();
        const glm::vec2 above{kWidth / 2.0f, 40};

        engine::Scene scene;
        paint(scene);
        EXPECT_EQ(colourAt(sheetCorner), (std::array<int, 3>{128, 128, 128}));
        EXPECT_EQ(colourAt(above), (std::array<int, 3>{128, 128, 128}));

        PutSheetUp(scene);
        paint(scene);
        EXPECT_EQ(colourAt(sheetCorner), (std::array<int, 3>{255, 255, 255}));
        // Four tenths of the width from the centre is a tenth short of the button's right edge:
        // still on its face, but away from the word in the middle.
        const float besideTheWord = ReviewSheetPainter::SubmitButton(kWidth, kHeight).width * 0.4f;
        auto blue = colourAt(submit + glm::vec2(besideTheWord, 0));
        EXPECT_GT(blue[2], blue[0] + 100) << "the Submit button's face";
        auto dimmed = colourAt(above);
        EXPECT_LT(dimmed[0], 100) << "the game above the sheet is dimmed";
    }
    TTF_Quit();
}

}  // namespace
}  // namespace app
