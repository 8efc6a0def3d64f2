#include "game/ads/mrec/mrec_ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/present/rect_transform.h"
#include "engine/present/ui_button.h"
#include "engine/scene/game_object.h"
#include "game/core/game_manager.h"
#include "game/scene/game_test_scene.h"
#include "game/ui/ui_manager.h"
#include "game/view/screen_fields.h"
#include "tests/game/ads/ads_test_support.h"
#include "tests/game/flow/stand_in_level_flow.h"

namespace game::testing_ads {
namespace {

// The fake library, with the MREC's readiness steerable and its hides counted.
class MrecLibrary : public FakeAdLibrary {
public:
    using FakeAdLibrary::FakeAdLibrary;
    bool mrecReady = true;
    int hides = 0;
    bool IsMrecReady() const override { return mrecReady; }
    void HideMrec() override { ++hides; }
};

// The MREC panel on its own: a stand-in flow at level index 1, the ad manager with a ready fake
// library, and frames of a quarter second. Times are counted from the timer's start, so its
// ticks fall at 5, 10, 15, ...
class MrecAdManagerTest : public AdsSceneTest {
protected:
    void Configure() override {
        flow = &scene.CreateObject("Flow").AddComponent<testing_support::StandInLevelFlow>();
        panel = &scene.CreateObject("MrecPanel");
        engine::GameObject& close = scene.CreateObject("mrecCloseButton", panel);
        close.AddComponent<engine::RectTransform>();
        closeButton = &close.AddComponent<engine::UiButton>();
        mrec = &scene.CreateObject("Host").AddComponent<MrecAdManager>();
        mrec->mrecPanel = panel;
        mrec->mrecCloseButton = closeButton;
        mrec->_flow = flow;
        mrec->_adManager = ads;
    }
    void SetUp() override {
        AdsSceneTest::SetUp();
        auto fake = std::make_unique<MrecLibrary>(scene.clock());
        library = fake.get();
        ads->adLibrary = std::move(fake);
        ads->OnInitialized();
        ads->isAdsEnabled = true;
        flow->index.SetValue(1);
        scene.Frame(kFrame);  // the timer starts
        start = scene.clock().time();
    }

    // Runs frames until `at` seconds after the timer's start.
    void RunTo(double at) {
        if (const double left = start + at - scene.clock().time(); left > 0) Run(left);
    }
    void Touch() {
        scene.input().PressPointer({270, 480});
        scene.Frame(kFrame);
        scene.input().ReleasePointer({270, 480});
        scene.Frame(kFrame);
    }
    // A full-screen ad comes on screen now.
    void FullScreenAdShown() { ads->OnInterstatialAdShown(); }
    // It closes now: the last full-screen ad ended now.
    void FullScreenAdClosed() {
        ads->OnInterstatialAdClosed();
        scene.Frame(kFrame);
    }
    // The first tick (at most `until` s after the start) at which the panel is shown.
    std::optional<double> ShownAt(double from, double until) {
        for (double tick = from; tick <= until; tick += MrecAdManager::kTickSeconds) {
            RunTo(tick);
            if (Shown()) return tick;
        }
        return std::nullopt;
    }
    bool Shown() const { return panel->activeSelf(); }
    int MrecShows() const {
        return static_cast<int>(std::count(library->shows.begin(), library->shows.end(), "mrec"));
    }

    testing_support::StandInLevelFlow* flow = nullptr;
    engine::GameObject* panel = nullptr;
    engine::UiButton* closeButton = nullptr;
    MrecAdManager* mrec = nullptr;
    MrecLibrary* library = nullptr;
    double start = 0;
};

TEST_F(MrecAdManagerTest, ThePanelIsHiddenAtTheStartAndEachTickLogsAndCountsFiveSeconds) {
    EXPECT_FALSE(Shown());
    RunTo(4.75);
    EXPECT_FALSE(Logged("Mrec interval")) << "the first tick comes 5 s after the start";
    RunTo(15);
    EXPECT_EQ(mrec->currentMrecTime, 15);
    const std::vector<std::string> lines = log->Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Mrec interval"), 3);
}

TEST_F(MrecAdManagerTest, TheMrecComesAtTheFifthTickAfterTheLastTouchNotTheFourth) {
    struct Case {
        const char* name;
        std::optional<double> touchAt;
        double fourthTick;
    };
    for (const Case c : {Case{"no touch", std::nullopt, 20}, Case{"touch at 12", 12, 30},
                         Case{"touch at 15.5", 15.5, 35}}) {
        SCOPED_TRACE(c.name);
        if (c.touchAt) {
            RunTo(*c.touchAt);
            Touch();
        }
        EXPECT_EQ(ShownAt(c.fourthTick - 5, c.fourthTick), std::nullopt)
            << "an idle time of exactly 20 s is not enough";
        RunTo(c.fourthTick + 5);
        EXPECT_TRUE(Shown());
        EXPECT_EQ(MrecShows(), 1);
        EXPECT_TRUE(Logged("Mrec Showing"));
        // Back to a fresh start for the next case.
        closeButton->Click();
        start = scene.clock().time();
        library->shows.clear();
    }
}

TEST_F(MrecAdManagerTest, AFullScreenAdThatEndedLessThanTwentySecondsAgoKeepsThePanelAway) {
    struct Case {
        double closedAt;
        double shownAt;
    };
    for (const Case c : {Case{0.25, 25}, Case{10, 35}, Case{12, 35}, Case{19.75, 40}}) {
        SCOPED_TRACE(c.closedAt);
        RunTo(c.closedAt);
        FullScreenAdShown();
        FullScreenAdClosed();
        EXPECT_EQ(ShownAt(5, 80), c.shownAt);
        closeButton->Click();
        start = scene.clock().time();
    }
}

TEST_F(MrecAdManagerTest, NoPanelWhileAFullScreenAdIsOnScreenHoweverLongItStays) {
    RunTo(1);
    FullScreenAdShown();
    EXPECT_EQ(ShownAt(5, 120), std::nullopt);
    EXPECT_EQ(MrecShows(), 0);
    FullScreenAdClosed();
    // Idle long enough already: the first tick more than 20 s after the ad's end.
    EXPECT_EQ(ShownAt(125, 160), 145);
}

TEST_F(MrecAdManagerTest, NothingShowsAtLevelIndexZeroWithAdsOffOrWithNoMrecReady) {
    struct Case {
        const char* name;
        int levelIndex;
        bool adsEnabled;
        bool mrecReady;
    };
    for (const Case c : {Case{"level index 0", 0, true, true}, Case{"ads off", 1, false, true},
                         Case{"no MREC ready", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        flow->index.SetValue(c.levelIndex);
        ads->isAdsEnabled = c.adsEnabled;
        library->mrecReady = c.mrecReady;
        start = scene.clock().time();
        EXPECT_EQ(ShownAt(5, 60), std::nullopt);
        EXPECT_EQ(MrecShows(), 0);
    }
    flow->index.SetValue(2);
    ads->isAdsEnabled = true;
    library->mrecReady = true;
    EXPECT_TRUE(ShownAt(65, 90).has_value()) << "the idle time went on counting meanwhile";
}

TEST_F(MrecAdManagerTest, TouchesWhileShownDoNotCloseItTheCloseControlDoesAndCountingStartsAgain) {
    RunTo(25);
    ASSERT_TRUE(Shown());
    Touch();
    RunTo(60);
    EXPECT_TRUE(Shown()) << "only the close control closes it";
    EXPECT_EQ(MrecShows(), 1) << "a shown panel is not shown again";

    RunTo(61);
    closeButton->Click();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(library->hides, 1);
    EXPECT_EQ(mrec->currentMrecTime, 0);
    // Ticks at 65, 70, 75, 80 make 20 s; the fifth, at 85, shows it again.
    EXPECT_EQ(ShownAt(65, 90), 85);
    EXPECT_EQ(MrecShows(), 2);
}

}  // namespace
}  // namespace game::testing_ads

// On the real game scene: the kit's card, its wiring and the names the front-ends reach it by.
namespace testing_support {
namespace {

using MrecPanelTest = GameScreenTest;

TEST_F(MrecPanelTest, TheKitBuildsAHiddenCardAtTheCentreWithItsCloseControlAndWiresIt) {
    test.Frames(2);
    auto* mrec = test.scene().FindObjectOfType<game::MrecAdManager>();
    ASSERT_NE(mrec, nullptr);
    EXPECT_EQ(mrec->_flow.Get(), static_cast<game::LevelFlow*>(test.game().gameManager()));
    EXPECT_EQ(mrec->_adManager.Get(), test.game().adManager());
    EXPECT_FALSE(log->Contains("not wired"));
    ASSERT_TRUE(ui.mrecPanel.Get() && ui.mrecCloseButton.Get());
    EXPECT_EQ(ui.mrecPanel.Get(), mrec->mrecPanel.Get());
    EXPECT_FALSE(Shown(ui.mrecPanel));

    const game::ScreenFields fields = game::ScreenFields::Of(test.scene());
    EXPECT_EQ(fields.Object("mrecPanel"), ui.mrecPanel.Get());
    EXPECT_EQ(fields.Object("mrecCloseButton"), &ui.mrecCloseButton->gameObject());

    // The ad library's MREC: 300 x 250 points at the centre of a 540 x 960 screen. The card
    // frames it, and the close control stands clear of it.
    ui.mrecPanel->SetActive(true);
    const engine::Rect2D ad{{120, 355}, {420, 605}};
    const auto* card = ui.mrecCloseButton->gameObject().parent()->GetComponent<engine::RectTransform>();
    const engine::Rect2D frame = card->screenRect();
    EXPECT_LE(frame.min.x, ad.min.x);
    EXPECT_LE(frame.min.y, ad.min.y);
    EXPECT_GE(frame.max.x, ad.max.x);
    EXPECT_GE(frame.max.y, ad.max.y);
    const engine::Rect2D close =
        ui.mrecCloseButton->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_TRUE(close.min.x >= ad.max.x || close.min.y >= ad.max.y) << "clear of the ad";

    Tap(ui.mrecCloseButton);
    EXPECT_FALSE(Shown(ui.mrecPanel));
}

}  // namespace
}  // namespace testing_support
