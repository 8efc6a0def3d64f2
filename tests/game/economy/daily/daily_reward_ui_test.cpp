#include "game/economy/daily/daily_reward_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "game/economy/daily/daily_reward_kit.h"
#include "game/shared/object_names.h"
#include "game/shared/stored_keys.h"
#include "tests/game/economy/kit_scene.h"

using namespace game;
using namespace testing_support;
using State = DailyRewardUI::State;

namespace {

// One launch of the daily reward at a local date-time, on a stored last claim (none: absent).
struct DailyLaunch {
    // The kit is initialised before daily because it is declared first, and Build needs it. Start
    // runs last, so the scene loads with the stored claim, the screen and the wiring already in
    // place.
    DailyLaunch(engine::WallTime localNow, std::optional<std::string> lastClaim)
        : kit(localNow), daily(Build(lastClaim)) {
        kit.Start();
    }

    DailyRewardUI& Build(const std::optional<std::string>& lastClaim) {
        // Without a claim the key is not written at all, which is how a fresh install looks; an
        // empty text would be a different case.
        if (lastClaim) StoredKeys::kLastDailyReward.Write(kit.scene.prefs(), *lastClaim);
        ScreenSite site = kit.screenSite();
        // The screen is built before the kit is installed, and both work on the same scene through
        // the two sites.
        DailyRewardUI& built = DailyRewardKit::BuildScreen(site);
        FeatureSite wiring = kit.featureSite();
        DailyRewardKit::Install(wiring);
        return built;
    }

    KitScene kit;
    DailyRewardUI& daily;

    bool PanelShown() const { return daily.dailyRewardPanel->activeInHierarchy(); }
    std::string Stored() { return StoredKeys::kLastDailyReward.Read(kit.scene.prefs()); }
};

}  // namespace

TEST(DailyRewardUiTest, GetOneGrantsOneHundredStarsAndStoresTheClaimInTheFixedForm) {
    DailyLaunch launch(LocalMoment(2026, 3, 5, 9, 15, 0), std::nullopt);
    ASSERT_EQ(launch.daily.state(), State::open);
    ASSERT_TRUE(launch.PanelShown());
    ASSERT_TRUE(launch.daily.getOneButton->Click());
    EXPECT_EQ(launch.kit.economy.GetCoin(CoinTypes::Star), 100);
    EXPECT_TRUE(launch.kit.flow.requests.empty()) << "no health for get one";
    EXPECT_EQ(launch.Stored(), "2026-03-05 09:15:00");
    EXPECT_EQ(launch.daily.state(), State::claimed);
    EXPECT_FALSE(launch.daily.getOneButton->interactable());
    EXPECT_FALSE(launch.daily.getAllButton->interactable());
    // Called directly, past the disabled button, so the refusal has to come from GetOne itself.
    launch.daily.GetOne();
    EXPECT_EQ(launch.kit.economy.GetCoin(CoinTypes::Star), 100) << "one claim a day";
    // The hiding is bracketed by frames: 1.9 s is 114 frames and the panel is still up, then 12
    // more make 2.1 s and it is gone.
    launch.kit.Seconds(1.9);
    EXPECT_TRUE(launch.PanelShown());
    launch.kit.Seconds(0.2);
    EXPECT_FALSE(launch.PanelShown()) << "hidden 2 s after the claim";
    EXPECT_EQ(launch.daily.state(), State::closed);
}

TEST(DailyRewardUiTest, GetAllAfterAWatchedAdGrantsSixHundredStarsAndThreeHealth) {
    DailyLaunch launch(LocalMoment(2026, 3, 5), std::nullopt);
    // The argument tells whether the ad was watched to its end. The result is passed in by hand,
    // so no ad is needed, and after false the reward can still be claimed.
    launch.daily.GiveAllReward(false);
    EXPECT_EQ(launch.kit.economy.GetCoin(CoinTypes::Star), 0);
    EXPECT_EQ(launch.daily.state(), State::open) << "an ad not watched to the end grants nothing";
    EXPECT_TRUE(launch.daily.getOneButton->interactable());
    launch.daily.GiveAllReward(true);
    EXPECT_EQ(launch.kit.economy.GetCoin(CoinTypes::Star), 600);
    EXPECT_EQ(launch.kit.flow.requests, std::vector<std::string>{"AddHealth 3"});
    EXPECT_EQ(launch.daily.state(), State::claimed);
}

TEST(DailyRewardUiTest, WithoutARewardedAdGetAllRequestsNothing) {
    DailyLaunch launch(LocalMoment(2026, 3, 5), std::nullopt);
    // The click itself is accepted, since the button is enabled. With no ad to show, the only
    // result is the message, and the day's claim is not used up.
    ASSERT_TRUE(launch.daily.getAllButton->Click());
    EXPECT_EQ(launch.kit.economy.GetCoin(CoinTypes::Star), 0);
    EXPECT_EQ(launch.daily.state(), State::open);
    EXPECT_EQ(launch.daily.txtDailyMessage->text(), DailyRewardUI::kNoAdMessage);
}

// The reward opens again on any other local calendar date: the day of the month alone decides
// nothing.
TEST(DailyRewardUiTest, TheRewardIsOpenOnEveryDateButTheDateOfTheLastClaim) {
    struct Case {
        const char* lastClaim;
        engine::WallTime now;
        bool open;
    };
    // The first two rows lie one second apart around midnight. The second is open although only 14
    // h 45 min have passed since the claim at 09:15, so the calendar date counts and not a span of
    // 24 hours.
    const Case cases[] = {
        {"2026-03-05 09:15:00", LocalMoment(2026, 3, 5, 23, 59, 59), false},
        {"2026-03-05 09:15:00", LocalMoment(2026, 3, 6, 0, 0, 0), true},
        {"2026-03-05 09:15:00", LocalMoment(2026, 4, 5, 9, 15, 0), true},
        {"2026-03-05 09:15:00", LocalMoment(2027, 3, 5, 9, 15, 0), true},
        {"2026-01-31 22:00:00", LocalMoment(2026, 3, 31, 8, 0, 0), true},
    };
    for (const Case& c : cases) {
        DailyLaunch launch(c.now, std::string(c.lastClaim));
        EXPECT_EQ(launch.daily.showDailyUI, c.open) << c.lastClaim;
        EXPECT_EQ(launch.PanelShown(), c.open) << c.lastClaim;
        EXPECT_EQ(launch.daily.state(), c.open ? State::open : State::closed) << c.lastClaim;
    }
}

TEST(DailyRewardUiTest, AFreshInstallOnTheFirstOfAMonthIsOpen) {
    // The minimum date that stands for no claim is 0001-01-01. This launch shares its month and
    // day, so only the year tells the two apart.
    DailyLaunch launch(LocalMoment(2026, 1, 1), std::nullopt);
    EXPECT_EQ(launch.daily.state(), State::open);
    EXPECT_TRUE(launch.PanelShown());
}

TEST(DailyRewardUiTest, AStoredClaimThatDoesNotParseCountsAsNoneWithOneErrorLine) {
    // The capture is installed before the launch, because the stored claim is read while the
    // launch is being set up.
    auto log = engine::LogCapture::Install();
    DailyLaunch launch(LocalMoment(2026, 3, 5), std::string("3/5/2026 9:15:00 AM"));
    EXPECT_EQ(launch.daily.state(), State::open);
    // Only error lines that name the key are counted, so an unrelated error would not disturb the
    // result.
    int lines = 0;
    for (const std::string& line : log->Texts(engine::LogLevel::Error))
        if (line.find("LastDailyReward") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    log->Uninstall();
}

TEST(DailyRewardUiTest, TheDailyControlShowsOnTheStartScreenAndBringsTheClaimedPanelBack) {
    // The claim is from the same date, so the launch starts with the panel hidden, and only the
    // control can show it.
    DailyLaunch launch(LocalMoment(2026, 3, 5, 12, 30, 15), std::string("2026-03-05 08:00:00"));
    engine::UiButton& control = *launch.daily.btnDailyReward;
    EXPECT_TRUE(control.gameObject().activeInHierarchy());
    EXPECT_FALSE(launch.PanelShown());
    ASSERT_TRUE(control.Click());
    EXPECT_TRUE(launch.PanelShown());
    EXPECT_FALSE(launch.daily.getOneButton->interactable()) << "claimed today";
    EXPECT_EQ(launch.daily.txtDailyMessage->text(), DailyRewardUI::kClaimedMessage);
    engine::GameObject* clock = launch.kit.scene.Find(ObjectNames::DailyCountdown);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetComponent<engine::UiText>()->text(), "11:29:45");
    launch.kit.flow.levelState.SetValue(Enums::LevelState::start);
    EXPECT_FALSE(control.gameObject().activeInHierarchy()) << "play hides the control";
    EXPECT_FALSE(launch.PanelShown());
}

TEST(DailyRewardUiTest, AnOpenRewardWaitsOverPlayForTheStartScreen) {
    DailyLaunch launch(LocalMoment(2026, 3, 5), std::nullopt);
    launch.kit.flow.levelState.SetValue(Enums::LevelState::start);
    EXPECT_FALSE(launch.PanelShown());
    launch.kit.flow.levelState.SetValue(Enums::LevelState::pause);
    EXPECT_TRUE(launch.PanelShown());
    ASSERT_TRUE(launch.daily.btnCloseDaily->Click());
    EXPECT_FALSE(launch.PanelShown());
    // Entering the pause state again does not undo the close. Before the close, the same state had
    // brought the panel back by itself. Closing is no claim either, so the reward stays open.
    launch.kit.flow.Enter(1, Enums::LevelState::pause);
    EXPECT_FALSE(launch.PanelShown()) << "sent away, it comes back by the daily control only";
    EXPECT_EQ(launch.daily.state(), State::open);
}
