/*
 * Checks how spins of the fortune wheel are paid for and kept from one launch to the next. A spin
 * costs a ticket and one of the day's spins, and a watched ad supplies the ticket just before it
 * is spent. Pausing the app stores the local date-time and the spins left, and a later launch
 * compares that date with its own to keep the count or return to 7. WheelLaunch plays one such
 * launch: it writes the preferences, builds and wires the screen, then starts the scene and shows
 * the panel.
 */
#include "game/economy/wheel/fortune_wheel_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/economy/wheel/wheel_kit.h"
#include "game/shared/stored_keys.h"
#include "tests/game/economy/kit_scene.h"

using namespace game;
using namespace testing_support;

namespace {

// One launch of the wheel's panel at a local date-time, on stored spins (none: absent).
struct WheelLaunch {
    WheelLaunch(engine::WallTime localNow, std::optional<std::string> lastSpin = std::nullopt,
                int storedSpins = -1, int tickets = 0)
        : kit(localNow), spins(Build(lastSpin, storedSpins)) {
        kit.Start();
        if (tickets) kit.economy.AddCoin(CoinTypes::Ticket, tickets);
        spins.fortunePanel->SetActive(true);
        // A fixed angle replaces the wheel's own choice whatever range it is asked for, so the
        // prize of a spin is known in advance.
        wheel().SetAngleSource([](float, float) { return 500.0f; });
    }

    // Runs while the members are being initialised, ahead of kit.Start in the constructor body, so
    // the stored values and the wiring are in place before the scene starts.
    FortuneWheelButton& Build(const std::optional<std::string>& lastSpin, int storedSpins) {
        if (lastSpin) StoredKeys::kLastSpin.Write(kit.scene.prefs(), *lastSpin);
        // Zero spins left is a count worth storing, so a negative number stands for no stored
        // count.
        if (storedSpins >= 0) StoredKeys::kRemainingSpin.Write(kit.scene.prefs(), storedSpins);
        ScreenSite site = kit.screenSite();
        FortuneWheelButton& built = WheelKit::BuildScreen(site);
        FeatureSite wiring = kit.featureSite();
        WheelKit::Install(wiring);
        return built;
    }

    FortuneWheel& wheel() { return *spins.fortuneWheel; }
    int Tickets() { return kit.economy.GetCoin(CoinTypes::Ticket); }

    // Must stay declared ahead of spins: members are initialised in declaration order, and Build,
    // which gives spins its value, already uses kit.
    KitScene kit;
    FortuneWheelButton& spins;
};

}  // namespace

TEST(FortuneWheelButtonTest, ATicketSpinSpendsATicketAndADailySpin) {
    WheelLaunch launch(LocalMoment(2026, 3, 5), std::nullopt, -1, 3);
    ASSERT_EQ(launch.spins.remainingSpinCount, 7);
    ASSERT_TRUE(launch.spins.btnSpinTicket->Click());
    EXPECT_EQ(launch.Tickets(), 2);
    EXPECT_EQ(launch.spins.remainingSpinCount, 6);
    // The label reads FREE while a ticket is left, here 2 of 3, and SPIN when none is, as in the
    // watched-ad test below.
    EXPECT_EQ(launch.spins.txtSpinText->text(), "FREE");
    EXPECT_EQ(launch.spins.remainingSpinText->text(), "Daily Spin: 6");
    EXPECT_TRUE(launch.wheel().spinning());
}

TEST(FortuneWheelButtonTest, ATapWhileTheWheelTurnsIsIgnoredAndTheSpinPaysItsPrize) {
    WheelLaunch launch(LocalMoment(2026, 3, 5), std::nullopt, -1, 3);
    ASSERT_TRUE(launch.spins.btnSpinTicket->Click());
    launch.kit.Seconds(1);
    // The results of these two clicks are not checked; what matters is that neither takes a ticket
    // or a daily spin.
    launch.spins.btnSpinTicket->Click();
    launch.spins.btnSpinAd->Click();
    EXPECT_EQ(launch.Tickets(), 2);
    EXPECT_EQ(launch.spins.remainingSpinCount, 6);
    // The limit of 30 seconds of frames ends the loop even if the wheel does not stop.
    for (int frame = 0; frame < 60 * 30 && launch.wheel().spinning(); ++frame)
        launch.kit.scene.Frame(1.0 / 60);
    // 500 degrees from 0 stop in sector 3 of 8: the prize of 1 heart.
    EXPECT_EQ(launch.kit.flow.requests, std::vector<std::string>{"AddHealth 1"});
    EXPECT_EQ(launch.wheel().txtPrize->text(), "YOU WON 1 HEART");
}

TEST(FortuneWheelButtonTest, AWatchedAdGivesTheTicketTheSpinSpendsAtOnce) {
    WheelLaunch launch(LocalMoment(2026, 3, 5));
    std::vector<int> balances;
    // The ticket comes and goes within one AddTicket call, so the balance afterwards would read 0
    // as if nothing had happened. Recording each change shows the 1 and then the 0.
    auto watch = launch.kit.economy.ObserveChanges([&](const auto& change) {
        if (change.index == static_cast<int>(CoinTypes::Ticket)) balances.push_back(change.newValue);
    });
    launch.spins.AddTicket(false);
    EXPECT_TRUE(balances.empty());
    EXPECT_EQ(launch.spins.remainingSpinCount, 7);
    launch.spins.AddTicket(true);
    EXPECT_EQ(balances, (std::vector<int>{1, 0}));
    EXPECT_EQ(launch.spins.remainingSpinCount, 6);
    EXPECT_EQ(launch.spins.txtSpinText->text(), "SPIN");
    EXPECT_FALSE(launch.spins.btnSpinTicket->interactable()) << "no ticket left";
    // Six daily spins are left, and the ad control needs no ticket in hand, so it stays usable
    // while the ticket control does not.
    EXPECT_TRUE(launch.spins.btnSpinAd->interactable());
}

TEST(FortuneWheelButtonTest, TheLastDailySpinStopsTheControls) {
    // The stored count of 1 holds because both date-times fall on the same day. Two tickets are
    // given so that one is left after the spin, which shows that the daily count alone is enough
    // to turn the controls off.
    WheelLaunch launch(LocalMoment(2026, 3, 5, 10), std::string("2026-03-05 08:00:00"), 1, 2);
    ASSERT_EQ(launch.spins.remainingSpinCount, 1);
    ASSERT_TRUE(launch.spins.btnSpinTicket->Click());
    EXPECT_EQ(launch.spins.remainingSpinCount, 0);
    EXPECT_FALSE(launch.spins.btnSpinTicket->interactable());
    EXPECT_FALSE(launch.spins.btnSpinAd->interactable());
}

// The spins left are kept for the same local calendar date only.
TEST(FortuneWheelButtonTest, TheSpinsLeftComeBackOnTheSameDateOnly) {
    struct Case {
        const char* lastSpin;
        engine::WallTime now;
        int spins;
    };
    // The calendar date decides, not the time passed: almost 16 hours within one date keep the 2,
    // while one second across midnight gives 7. The same day number in another month is a new date
    // too, and a text that is not a date also gives 7.
    const Case cases[] = {
        {"2026-03-05 08:00:00", LocalMoment(2026, 3, 5, 23, 59, 59), 2},
        {"2026-03-05 23:59:59", LocalMoment(2026, 3, 6, 0, 0, 0), 7},
        {"2026-01-31 22:00:00", LocalMoment(2026, 2, 1, 6, 0, 0), 7},
        {"2026-01-31 22:00:00", LocalMoment(2026, 3, 31, 22, 0, 0), 7},
        {"2026-03-05 08:00:00", LocalMoment(2026, 4, 5, 8, 0, 0), 7},
        {"not a date", LocalMoment(2026, 3, 5, 8, 0, 0), 7},
    };
    for (const Case& c : cases) {
        WheelLaunch launch(c.now, std::string(c.lastSpin), 2);
        EXPECT_EQ(launch.spins.remainingSpinCount, c.spins) << c.lastSpin;
        EXPECT_EQ(launch.spins.remainingSpinText->text(), "Daily Spin: " + std::to_string(c.spins));
    }
}

TEST(FortuneWheelButtonTest, APauseStoresTheLocalDateTimeAndTheSpinsLeft) {
    WheelLaunch launch(LocalMoment(2026, 3, 5, 21, 7, 3), std::nullopt, -1, 1);
    // One spin brings the count to 6, so the stored number can be told from a full day's 7.
    launch.spins.btnSpinTicket->Click();
    launch.kit.scene.SendAppPause(false);
    EXPECT_FALSE(launch.kit.scene.prefs().HasKey(StoredKeys::kLastSpin.name)) << "not on resume";
    launch.kit.scene.SendAppPause(true);
    EXPECT_EQ(StoredKeys::kLastSpin.Read(launch.kit.scene.prefs()), "2026-03-05 21:07:03");
    EXPECT_EQ(StoredKeys::kRemainingSpin.Read(launch.kit.scene.prefs()), 6);
}
