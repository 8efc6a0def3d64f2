// The UI of the real game scene painted into a software renderer (no window): what the player
// would see in a few places.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/common/game_session.h"
#include "app/desktop/ad_painter.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/ui_painter.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_image.h"
#include "engine/present/ui_text.h"
#include "engine/present/video_player.h"
#include "engine/scene/scene.h"
#include "engine/time/time_source.h"
#include "game/ui/finished_picture.h"
#include "game/ui/ui_manager.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"
#include "software_screen.h"
#include "support/test_support.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const engine::Color kBackground{0.96f, 0.93f, 0.88f, 1};

using Pixel = testing_support::Rgb;

class UiPainterTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL_ttf has to be running before the screen below is built with a font.
        ASSERT_EQ(TTF_Init(), 0);
        app::SessionOptions options;
        options.dataDir = data_.path().string();
        options.logToFile = false;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        session_ = std::make_unique<app::GameSession>(
            options, std::make_unique<engine::ManualTimeSource>());
        // Half a second of scene time, 30 frames of 1/60 s. The panel is hidden after these
        // frames, since a launch step run within them could show it again.
        for (int i = 0; i < 30; ++i) session_->scene().Frame(1.0 / 60);
        // The prompt shown at every launch would cover the middle of the screen.
        ui().rateUsPanel->SetActive(false);
        screen_.emplace(kWidth, kHeight, kFont);
        ASSERT_NE(screen_->surface(), nullptr);
        ASSERT_NE(screen_->renderer(), nullptr);
        // A missing font stops the test here; otherwise the label test would fail later with
        // nothing but pixel counts to explain it.
        ASSERT_TRUE(screen_->canvas().hasFont());
    }

    void TearDown() override {
        // The screen was built with a font, so it goes while SDL_ttf is still running; TTF_Quit
        // comes last.
        screen_.reset();
        session_.reset();
        TTF_Quit();
    }

    engine::Scene& scene() { return session_->scene(); }
    game::UiManager& ui() { return *scene().FindObjectOfType<game::UiManager>(); }

    // Clears first, so nothing from an earlier paint is left to be counted. With
    // BEADS_UI_TEST_DUMP set, the surface is also saved as a bitmap at that path, and a later
    // paint overwrites an earlier one.
    void PaintUi() {
        screen_->canvas().Clear(kBackground);
        painter_.Paint(scene(), screen_->canvas(), kHeight);
        SDL_RenderPresent(screen_->renderer());
        if (const char* dump = std::getenv("BEADS_UI_TEST_DUMP")) SDL_SaveBMP(screen_->surface(), dump);
    }

    // Leaves the game's UI out, so that what Marked counts afterwards comes from the advert
    // painter alone.
    void PaintAds() {
        screen_->canvas().Clear(kBackground);
        ads_.Paint(scene(), screen_->canvas(), kWidth, kHeight);
        SDL_RenderPresent(screen_->renderer());
        if (const char* dump = std::getenv("BEADS_AD_TEST_DUMP")) SDL_SaveBMP(screen_->surface(), dump);
    }

    // Takes the first mediation object the driver runs and steps the scene until it reports itself
    // initialised. The cap of 600 frames, ten seconds of scene time, turns one that does not get
    // ready into a failed check instead of an endless loop.
    sdk::LocalAdsMediation& ReadyStandIn() {
        auto driven = scene().GetSystem<sdk::LocalAdsMediationDriver>().driven();
        EXPECT_FALSE(driven.empty());
        auto& standIn = *driven.front();
        for (int i = 0; i < 600 && !standIn.IsInitialized(); ++i) scene().Frame(1.0 / 60);
        EXPECT_TRUE(standIn.IsInitialized());
        return standIn;
    }

    void FrameFor(double seconds) {
        // Cut to whole frames: 0.5 seconds gives 30 frames, 16 seconds give 960.
        for (int i = 0; i < int(seconds * 60); ++i) scene().Frame(1.0 / 60);
    }

    Pixel At(int x, int y) const { return screen_->At(x, y); }

    // Pixels of the window rectangle that differ from the background.
    int Marked(int x0, int y0, int x1, int y1) const {
        // Cut to bytes, not rounded: 0.96 * 255 = 244.8 becomes 244, so the expected background is
        // (244, 237, 224).
        Pixel back{int(kBackground.r * 255), int(kBackground.g * 255), int(kBackground.b * 255)};
        int count = 0;
        // Clamped to the window, so a rectangle reaching outside counts only its visible pixels.
        // The far edges are exclusive, and an empty or inverted range counts nothing.
        for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x) {
                Pixel p = At(x, y);
                // The three channel differences are summed and have to exceed 30, so a rounding
                // error of one level per channel, 3 at most, does not mark a pixel.
                if (std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 30)
                    ++count;
            }
        return count;
    }

    // An object's rectangle in window pixels (origin top left).
    static SDL_Rect WindowRect(const engine::GameObject& object) {
        // The upper edge is max.y because screenRect counts y upwards: a max.y of 900 becomes y =
        // 60. The flip uses kHeight, so the result holds only while the scene's screen height is
        // 960.
        engine::Rect2D r = object.GetComponent<engine::RectTransform>()->screenRect();
        return {int(r.min.x), int(kHeight - r.max.y), int(r.size().x), int(r.size().y)};
    }

    // Members are destroyed in reverse order, so the folder the session uses as its data directory
    // outlives the session.
    testing_support::TempDir data_;
    std::unique_ptr<app::GameSession> session_;
    std::optional<testing_support::SoftwareScreen> screen_;
    app::UiPainter painter_;
    app::AdPainter ads_;
};

TEST_F(UiPainterTest, TheLevelCompleteFillIsDrawnInProportionToItsAmount) {
    ui().LevelCompletePanel->SetActive(true);
    engine::UiImage* fill = ui().progressionFillImage.Get();
    ASSERT_NE(fill, nullptr);
    fill->SetColor({0.1f, 0.2f, 0.95f, 1});
    SDL_Rect bar = WindowRect(fill->gameObject());
    const int y = bar.y + bar.h / 2;
    // The fill's colour is about (25, 51, 242) in bytes, well inside these bounds, while a white
    // or pale pixel fails on its red.
    auto blue = [&](int x) {
        Pixel p = At(x, y);
        return p.b > 150 && p.r < 120;
    };
    for (float amount : {0.0f, 0.25f, 0.6f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        fill->SetFillAmount(amount);
        PaintUi();
        int end = bar.x + int(float(bar.w) * amount);
        // Clear of the rounded ends, the fill stops where its amount says.
        // The gift at the bar's right end stands over it.
        for (int x = bar.x + bar.h / 2; x < bar.x + bar.w * 4 / 5; x += 4) {
            // Three pixels on either side of the computed end go unchecked, to allow for rounding
            // and a softened edge. At amount 0 the end is the bar's left edge, so the samples must
            // not be blue; at 1 it lies past the sampled four fifths, so they must be.
            if (x < end - 3) {
                EXPECT_TRUE(blue(x)) << "x " << x;
            } else if (x > end + 3) {
                EXPECT_FALSE(blue(x)) << "x " << x;
            }
        }
    }
}

TEST_F(UiPainterTest, TheLevelCompletePanelShowsTheFinishedPictureSmall) {
    ui().LevelCompletePanel->SetActive(true);
    game::FinishedPicture* picture = ui().finishedPicture.Get();
    ASSERT_NE(picture, nullptr);
    // Two beads side by side, red and blue, and an empty cell under the blue one.
    picture->Set(2, 2, {{true, {0.9f, 0.1f, 0.1f, 1}}, {true, {0.1f, 0.2f, 0.9f, 1}},
                        {true, {0.9f, 0.1f, 0.1f, 1}}, {false, {}}});
    PaintUi();
    SDL_Rect box = WindowRect(picture->gameObject());
    // A picture two cells wide is expected at a third of the shorter side per cell, which leaves
    // half a cell of margin at each side: a box of 150 by 120 gives cells of 40 pixels.
    const float cell = std::min(box.w, box.h) / 3.0f;
    const int cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // Beside each bead's hole.
    auto at = [&](float column, float row) {
        // Cell centres lie half a cell to either side of the middle, and 0.3 of a cell to the left
        // avoids the hole. With cells of 40 pixels, column 0 is read at cx - 20 - 12 = cx - 32 and
        // column 1 at cx + 8.
        return At(int(float(cx) + (column - 0.5f) * cell - cell * 0.3f),
                  int(float(cy) + (row - 0.5f) * cell));
    };
    const Pixel red = at(0, 0), blue = at(1, 0), below = at(0, 1), empty = at(1, 1);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.b, 80);
    EXPECT_GT(blue.b, 180);
    EXPECT_LT(blue.r, 80);
    EXPECT_GT(below.r, 180);
    // Checked against both bead colours, not for the panel's own colour, which this test does not
    // fix.
    EXPECT_FALSE(empty.b > 180 && empty.r < 80) << "no bead, no colour";
    EXPECT_FALSE(empty.r > 180 && empty.b < 80);

    picture->Clear();
    PaintUi();
    const Pixel cleared = at(0, 0);
    EXPECT_FALSE(cleared.r > 180 && cleared.b < 80) << "nothing drawn without a picture";
}

TEST_F(UiPainterTest, ALabelRendersItsTextAndShrinksALongOneIntoItsRectangle) {
    engine::UiText* level = ui().levelText.Get();
    ASSERT_NE(level, nullptr);
    SDL_Rect rect = WindowRect(level->gameObject());
    // Reads the surface as last painted, so it has to be called after PaintUi, as does the next
    // one.
    auto inside = [&] { return Marked(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h); };
    // What lies beside the label on its row (pills, hearts), which its text must leave alone.
    auto beside = [&] {
        return Marked(0, rect.y, rect.x, rect.y + rect.h) +
               Marked(rect.x + rect.w, rect.y, kWidth, rect.y + rect.h);
    };
    level->SetText("");
    PaintUi();
    // Baselines with no text. Other things may already mark these areas, so the later checks
    // compare with these counts and not with zero.
    const int empty = inside(), besideEmpty = beside();
    level->SetText("LEVEL 12");
    PaintUi();
    EXPECT_GT(inside(), empty + 500);
    EXPECT_EQ(beside(), besideEmpty);
    // Painted again unchanged, every text comes from the cache: nothing new is rendered.
    const uint64_t rendered = screen_->canvas().textCache().renders();
    PaintUi();
    EXPECT_EQ(screen_->canvas().textCache().renders(), rendered);

    // Far too long for its rectangle at its size: shrunk, nothing spills past its ends.
    level->SetText("LEVEL 1234567890123456789012345678901234567890");
    PaintUi();
    EXPECT_GT(inside(), empty + 300);
    EXPECT_EQ(beside(), besideEmpty);
}

TEST_F(UiPainterTest, AHeldButtonIsDrawnPressedDownAndDarker) {
    ui().startPanel->SetActive(true);
    // Looked for among the panel's direct children only; a button nested deeper would leave this
    // null and fail the assertion.
    engine::GameObject* start = nullptr;
    for (engine::GameObject* child : ui().startPanel->children())
        if (child->name() == "btnStart") start = child;
    ASSERT_NE(start, nullptr);
    SDL_Rect rect = WindowRect(*start);
    // Between the label and the face's upper edge.
    int x = rect.x + rect.w / 8, y = rect.y + rect.h / 5;
    PaintUi();
    Pixel up = At(x, y);
    engine::Rect2D screen = start->GetComponent<engine::RectTransform>()->screenRect();
    // The pointer takes the scene's coordinates, y upwards, unlike the window pixels read by At.
    // No scene frame runs between the press and the paint, so the pressed look has to show without
    // one.
    scene().input().PressPointer(screen.center());
    PaintUi();
    Pixel down = At(x, y);
    EXPECT_LT(down.r + down.g + down.b, up.r + up.g + up.b - 20);
    scene().input().ReleasePointer(screen.center());
}

TEST_F(UiPainterTest, APanelFadingInDrawsNothingAtZeroAndItsContentOnceShown) {
    engine::GameObject& panel = *ui().stageComplatePanel;
    engine::UiImage* backdrop = panel.GetComponent<engine::UiImage>();
    ASSERT_NE(backdrop, nullptr);
    panel.SetActive(true);
    SDL_Rect whole{0, 0, kWidth, kHeight};
    panel.SetActive(false);
    PaintUi();
    // The baseline for both alphas below: the window painted with the panel inactive.
    int without = Marked(whole.x, whole.y, whole.w, whole.h);
    panel.SetActive(true);
    // Only the backdrop's own alpha changes, yet the whole window has to match the paint without
    // the panel, so nothing else belonging to the panel may show at zero either.
    backdrop->SetColor(backdrop->color().WithAlpha(0));
    PaintUi();
    EXPECT_EQ(Marked(whole.x, whole.y, whole.w, whole.h), without);
    backdrop->SetColor(backdrop->color().WithAlpha(1));
    PaintUi();
    // 50000 is about a tenth of the window's 518400 pixels.
    EXPECT_GT(Marked(whole.x, whole.y, whole.w, whole.h), without + 50000);
}

TEST_F(UiPainterTest, ACoveringPanelCoversTheWholeWindowBeyondTheLayoutOfANarrowerWindow) {
    // Narrower than 9:16: the layout stands in the middle of the height, the backdrop above and
    // below it.
    constexpr int kNarrow = 400;
    // The surface keeps its 540 columns; the counts below look only at the first 400. At that
    // width a 9:16 layout is about 711 pixels high, which leaves some 124 above and below it, so
    // both strips of 100 rows lie outside the layout.
    scene().input().SetScreenSize(kNarrow, kHeight);
    // The frame lets the layout take up the new size before anything is measured or painted.
    scene().Frame(1.0 / 60);
    engine::GameObject& panel = *ui().GameoverPanel;
    panel.SetActive(false);
    PaintUi();
    const int bandAbove = Marked(0, 0, kNarrow, 100),
              bandBelow = Marked(0, kHeight - 100, kNarrow, kHeight);
    panel.SetActive(true);
    PaintUi();
    // 90 of the 100 rows: at least 36000 of the strip's 40000 pixels have to become marked on top
    // of what was there.
    EXPECT_GT(Marked(0, 0, kNarrow, 100), bandAbove + kNarrow * 90);
    EXPECT_GT(Marked(0, kHeight - 100, kNarrow, kHeight), bandBelow + kNarrow * 90);
}

TEST_F(UiPainterTest, ABannerIsAStripAlongTheBottomEdgeWithTheBottomRowAboveIt) {
    auto& standIn = ReadyStandIn();
    standIn.CreateBanner("banner-test", sdk::AdViewPosition::BottomCenter);
    standIn.ShowBanner("banner-test");
    // Shown once loaded, a moment later.
    for (int i = 0; i < 600 && standIn.viewsOnScreen().empty(); ++i) scene().Frame(1.0 / 60);
    ASSERT_EQ(standIn.viewsOnScreen().size(), 1u);
    PaintAds();
    const int strip = int(app::AdPainter::BannerHeight(kHeight));
    EXPECT_GT(Marked(0, kHeight - strip, kWidth, kHeight), kWidth * strip * 9 / 10);
    // One row directly above the strip goes unchecked, because the banner's height was cut to
    // whole pixels and its upper edge may touch that row.
    EXPECT_EQ(Marked(0, 0, kWidth, kHeight - strip - 1), 0);

    // The bottom row moves up over it, and back down once it goes.
    engine::GameObject& store = ui().btnStore->gameObject();
    store.SetActive(true);
    // Measured afresh on each call, so it follows the row as it is moved.
    auto bottomEdge = [&] { return WindowRect(store).y + WindowRect(store).h; };
    const int resting = bottomEdge();
    ASSERT_GT(resting, kHeight - strip) << "the row would sit under the banner";
    ads_.MakeRoomForBanner(scene(), kHeight);
    EXPECT_LE(bottomEdge(), kHeight - strip + 1);
    // The call has to be repeatable: with the same banner still up, the row stays one strip above
    // its resting place, give or take a pixel of rounding. The next call, after the banner is
    // hidden, has to bring it back exactly.
    ads_.MakeRoomForBanner(scene(), kHeight);
    EXPECT_LE(std::abs(bottomEdge() - (resting - strip)), 1) << "lifted once, not twice";
    standIn.HideBanner("banner-test");
    ads_.MakeRoomForBanner(scene(), kHeight);
    EXPECT_EQ(bottomEdge(), resting);
}

TEST_F(UiPainterTest, TheMrecPanelsCardFramesTheCentredMrecInWindowsOfEveryShape) {
    engine::GameObject& panel = *ui().mrecPanel;
    panel.SetActive(true);
    const engine::GameObject& close = ui().mrecCloseButton->gameObject();
    // The card is taken to be the close button's parent, so this test depends on that nesting in
    // the scene.
    const engine::GameObject& card = *close.parent();
    struct Size {
        int width, height;
    };
    // Exactly 9:16, narrower, wider, and landscape. Nothing is painted; the test compares geometry
    // alone.
    for (const Size size : {Size{540, 960}, Size{444, 960}, Size{720, 960}, Size{960, 540}}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        scene().input().SetScreenSize(size.width, size.height);
        scene().Frame(1.0 / 60);
        // Window pixels, origin at the top left.
        auto box = [&](const engine::GameObject& object) {
            // WindowRect flips with the fixed kHeight, so this one uses the height under test. It
            // also keeps the fractions, which the edge comparisons below need.
            engine::Rect2D r = object.GetComponent<engine::RectTransform>()->screenRect();
            return app::Box{r.min.x, float(size.height) - r.max.y, r.size().x, r.size().y};
        };
        const app::Box mrec = app::AdPainter::MrecBox(size.width, size.height);
        const app::Box frame = box(card), control = box(close);
        EXPECT_LE(frame.x, mrec.x);
        EXPECT_LE(frame.y, mrec.y);
        EXPECT_GE(frame.right(), mrec.right());
        EXPECT_GE(frame.bottom(), mrec.bottom());
        // Either wholly to the right of the MREC or wholly above it; one of the two is enough.
        EXPECT_TRUE(control.x >= mrec.right() || control.bottom() <= mrec.y)
            << "the close control stands clear of the MREC";
    }
}

TEST_F(UiPainterTest, ARewardedAdCoversTheScreenAndClosesFromItsCornerButton) {
    auto& standIn = ReadyStandIn();
    standIn.LoadRewardedAd("rewarded-test");
    // Loading takes scene time, so frames are run until the ad is ready, with a cap of ten
    // seconds.
    for (int i = 0; i < 600 && !standIn.IsRewardedAdReady("rewarded-test"); ++i)
        scene().Frame(1.0 / 60);
    standIn.ShowRewardedAd("rewarded-test", "test", "");
    FrameFor(0.5);
    ASSERT_TRUE(standIn.overlay().has_value());
    PaintAds();
    // Nothing of the game shows around the card: the backdrop covers every corner.
    EXPECT_EQ(Marked(0, kHeight - 10, 10, kHeight), 100);
    app::Box close = app::AdPainter::CloseButton(kWidth, kHeight);
    glm::vec2 corner = close.centre();
    // A third of the button's height above its centre: still inside the button, but away from
    // whatever is drawn in its middle.
    Pixel button = At(int(corner.x), int(corner.y) - int(close.height / 3));
    EXPECT_GT(button.r + button.g + button.b, 600) << "the close button is drawn";

    // A press on the card is a click on the ad; it stays on screen.
    app::Box card = app::AdPainter::AdCard(kWidth, kHeight);
    // True means the advert took the press and the game must not get it. That holds while an ad is
    // up, even for a press that does not close it; once the ad is gone, the same press gives
    // false.
    EXPECT_TRUE(ads_.TakePress(scene(), card.centre(), kWidth, kHeight));
    EXPECT_TRUE(standIn.overlay().has_value());
    // Sixteen more seconds earn the reward, but the ad does not leave by itself: it is still up
    // afterwards, and the press on its corner takes it down.
    FrameFor(16);
    ASSERT_TRUE(standIn.overlay().has_value());
    EXPECT_TRUE(standIn.overlay()->rewardEarned);
    EXPECT_TRUE(ads_.TakePress(scene(), corner, kWidth, kHeight));
    EXPECT_FALSE(standIn.overlay().has_value());
    EXPECT_FALSE(ads_.TakePress(scene(), corner, kWidth, kHeight)) << "the game has it again";
}

TEST_F(UiPainterTest, AnInterstitialsCloseButtonTakesNoPressUntilItMayClose) {
    auto& standIn = ReadyStandIn();
    standIn.LoadInterstitial("interstitial-test");
    for (int i = 0; i < 600 && !standIn.IsInterstitialReady("interstitial-test"); ++i)
        scene().Frame(1.0 / 60);
    standIn.ShowInterstitial("interstitial-test", "test", "");
    FrameFor(0.5);
    ASSERT_TRUE(standIn.overlay().has_value());
    // Half a second in, closing is not allowed yet; the six seconds run further down bring
    // canClose to true.
    ASSERT_FALSE(standIn.overlay()->canClose);
    PaintAds();
    glm::vec2 corner = app::AdPainter::CloseButton(kWidth, kHeight).centre();
    // The early press is taken without effect, so it does not fall through to the game beneath the
    // ad.
    EXPECT_TRUE(ads_.TakePress(scene(), corner, kWidth, kHeight));
    EXPECT_TRUE(standIn.overlay().has_value()) << "too early to close";
    FrameFor(6);
    ASSERT_TRUE(standIn.overlay()->canClose);
    EXPECT_TRUE(ads_.TakePress(scene(), corner, kWidth, kHeight));
    EXPECT_FALSE(standIn.overlay().has_value());
}

// The promotion panel's video is decoded and drawn into its rectangle on the panel's card.
TEST_F(UiPainterTest, ThePromotionVideoIsDrawnIntoItsRectangle) {
    engine::GameObject* screen = scene().Find("CrossPromoVideo");
    ASSERT_NE(screen, nullptr) << "the shipped feed's panel shows at launch";
    auto* player = screen->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    // Set before Play, so the test does not depend on which clip the feed chose.
    player->SetUrl(std::string(BEADS_ASSET_DIR) + "/promo/bee_line.mp4");
    // No scene frame runs between this and the paint, so the clip's picture has to show on the
    // first paint.
    player->Play();
    PaintUi();
    const SDL_Rect box = WindowRect(*screen);
    // The clip's pale yellow background, in a corner of the box, clear of the picture.
    const Pixel corner = At(box.x + 4, box.y + 4);
    // Eight levels of slack allow for losses in video compression and colour conversion.
    EXPECT_NEAR(corner.r, 255, 8);
    EXPECT_NEAR(corner.g, 241, 8);
    EXPECT_NEAR(corner.b, 201, 8);
    player->Stop();
    PaintUi();
    const Pixel stopped = At(box.x + 4, box.y + 4);
    // Blue tells the two apart: the clip's may reach 209 at most by the check above, while the
    // card's has to exceed 235.
    EXPECT_GT(stopped.b, 235) << "the card's white face shows once the video stops";
}

}  // namespace
