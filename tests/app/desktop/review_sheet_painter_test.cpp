#include "app/desktop/review_sheet_painter.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "sdk/review/local_review_service.h"

namespace app {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The review service with its sheet up: a launch of a flow it gave out.
void PutSheetUp(engine::Scene& scene) {
    auto& service = scene.GetSystem<sdk::LocalReviewService>();
    auto client = service.CreateClient();
    auto request = client->RequestReviewFlow();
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

}  // namespace
}  // namespace app
