/*
 * Runs the flying chest through its states, hidden, flying, frozen and rewarded, by stepping a
 * scene in quarter-second frames against a fake ad library. A flight needs both the interval to
 * have passed and a rewarded ad to be ready. A tap freezes the chest and asks for the ad, and the
 * ad's end either resumes the flight or pays stars into a plain wallet. The final test checks the
 * flight path on its own, without a scene.
 */
#include "game/economy/chest/flying_chest.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/present/ui_button.h"
#include "engine/present/ui_text.h"
#include "engine/scene/game_object.h"
#include "game/economy/chest/chest_flight.h"
#include "game/flow/wallet.h"
#include "tests/game/ads/ads_test_support.h"

namespace {

using game::ChestFlight;
using game::FlyingChest;
using State = game::FlyingChest::State;

// A wallet that only keeps its amounts.
class PlainWallet : public game::Wallet {
public:
    // Indexed by the coin's enum value, so the coins used must have values from 0 to 3; nothing
    // checks the range.
    std::array<int, 4> amounts{};
    void AddCoin(game::CoinTypes coin, int amount) override {
        amounts[static_cast<std::size_t>(coin)] += amount;
    }
    int GetCoin(game::CoinTypes coin) override { return amounts[static_cast<std::size_t>(coin)]; }
    engine::Subscription ObserveChanges(
        std::function<void(const engine::CollectionReplaceEvent<int>&)>) override {
        // An empty subscription: the callback is dropped, so observers of this wallet never hear
        // of a change.
        return {};
    }
    int stars() const { return amounts[static_cast<std::size_t>(game::CoinTypes::Star)]; }
};

// The chest on a scene with the ad manager and a hand-steered ad library, run in frames of a
// quarter second.
class FlyingChestTest : public game::testing_ads::AdsSceneTest {
protected:
    void Configure() override {
        engine::GameObject& root = scene.CreateObject("FlyingChest");
        chest = &root.AddComponent<FlyingChest>();
        engine::GameObject& box = scene.CreateObject("btnFlyingChest", &root);
        chest->chest = &box;
        chest->btnChest = &box.AddComponent<engine::UiButton>();
        // The box starts inactive, so chestShown() is false until the chest itself turns it on.
        box.SetActive(false);
        engine::GameObject& bonus = scene.CreateObject("Bonus", &root);
        chest->bonus = &bonus;
        chest->txtBonus = &scene.CreateObject("Amount", &bonus).AddComponent<engine::UiText>("");
        bonus.SetActive(false);
        wallet = &scene.CreateObject("Wallet").AddComponent<PlainWallet>();
        chest->_wallet = wallet;
    }
    void SetUp() override {
        AdsSceneTest::SetUp();
        library = &UseReadyFakeLibrary();
    }

    // The game times at which flights began, over this many seconds.
    std::vector<double> FlightStarts(double seconds) {
        // A flight start is noticed as a change of lastShownTime after a frame, and the chest's
        // own time is recorded. The comparison begins from the current value, so a flight already
        // begun before the call is not counted.
        std::vector<double> starts;
        double last = chest->lastShownTime;
        for (double end = scene.clock().time() + seconds; scene.clock().time() < end;) {
            Run(kFrame);
            if (chest->lastShownTime != last) {
                last = chest->lastShownTime;
                starts.push_back(last);
            }
        }
        return starts;
    }
    // Needs a ready ad: the loop has no time limit and would not end without one. It returns at
    // once if the chest is already flying.
    void FlyUntilShown() {
        while (chest->state() != State::flying) Run(kFrame);
    }
    // The root object is what moves along the path; the box below it is only switched on and off.
    glm::vec2 place() const { return glm::vec2(chest->gameObject().transform().localPosition()); }
    bool chestShown() const { return chest->chest->activeSelf(); }
    // The rewarded ad the chest asked for ends, with or without its reward.
    void EndAd(bool earned) {
        // The ad is reported as shown before it is reported as closed, then one frame lets the
        // chest act on the result. Callers that measure time must count that frame.
        ads->OnRewardedShown();
        ads->OnRewardedClosed(earned);
        Run(kFrame);
    }

    FlyingChest* chest = nullptr;
    PlainWallet* wallet = nullptr;
    game::testing_ads::FakeAdLibrary* library = nullptr;
};

// An interval must be exceeded, not just reached. The first flight starts at 110.25 s; the next is
// due after 220.25 s, so it starts a frame later at 220.5 s, and the third at 330.75 s. Quarter
// seconds are exact in binary, so the times can be compared for equality.
TEST_F(FlyingChestTest, WithAnAdAlwaysReadyFlightsStartEveryHundredAndTenSeconds) {
    // Frames of a quarter second: the first frame past each interval starts the flight.
    EXPECT_EQ(FlightStarts(340), (std::vector<double>{110.25, 220.5, 330.75}));
}

// 400 seconds would be long enough for three flights if an ad were ready.
TEST_F(FlyingChestTest, WithoutAReadyAdTheChestNeverFlies) {
    library->rewardedReady = false;
    EXPECT_TRUE(FlightStarts(400).empty());
    EXPECT_EQ(chest->state(), State::hidden);
    EXPECT_FALSE(chestShown());
}

// The overdue flight starts in the first frame after the ad becomes ready, at 150.25 s. The next
// interval counts from that real start, not from when the flight was due: 150.25 + 110 = 260.25,
// exceeded at 260.5 s.
TEST_F(FlyingChestTest, AnAdReadyLateStartsTheFlightThenAndTheNextOneAnIntervalLater) {
    library->rewardedReady = false;
    EXPECT_TRUE(FlightStarts(150).empty());
    library->rewardedReady = true;
    std::vector<double> starts = FlightStarts(120);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_DOUBLE_EQ(starts[0], 150.25);
    EXPECT_DOUBLE_EQ(starts[1], 260.5);
}

TEST_F(FlyingChestTest, TheChestCrossesTheScreenAndIsHiddenAtTheFlightsEnd) {
    FlyUntilShown();
    EXPECT_TRUE(chestShown());
    glm::vec2 start = place();
    Run(ChestFlight::kDuration / 2);
    EXPECT_GT(place().x, start.x + 400) << "it flies to the right";
    EXPECT_EQ(chest->state(), State::flying);
    // The additional frame carries the time past the flight's end, where the chest is hidden.
    Run(ChestFlight::kDuration / 2 + kFrame);
    EXPECT_EQ(chest->state(), State::hidden);
    EXPECT_FALSE(chestShown());
}

TEST_F(FlyingChestTest, ATapFreezesTheChestAndAsksForARewardedAd) {
    FlyUntilShown();
    Run(1);
    // Cleared so that the list holds only what the tap asks for.
    library->shows.clear();
    chest->OnChestTapped();
    EXPECT_EQ(library->shows, std::vector<std::string>{"rewarded"});
    EXPECT_EQ(chest->state(), State::frozen);
    glm::vec2 frozen = place();
    Run(3);
    EXPECT_EQ(place(), frozen) << "it waits in place while the ad runs";
}

TEST_F(FlyingChestTest, AnAdNotCompletedLetsTheFlightGoOnFromWhereItFroze) {
    FlyUntilShown();
    Run(1);
    chest->OnChestTapped();
    glm::vec2 frozen = place();
    double elapsed = chest->flightElapsed();
    EndAd(false);
    EXPECT_EQ(chest->state(), State::flying);
    EXPECT_EQ(wallet->stars(), 0);
    // One frame ran inside EndAd, so the flight is exactly that much older than at the tap; the
    // time spent frozen is not added.
    EXPECT_NEAR(chest->flightElapsed(), elapsed + kFrame, 1e-9) << "not from the start";
    EXPECT_GT(place().x, frozen.x);
}

TEST_F(FlyingChestTest, ACompletedAdPaysFiveHundredStarsOnceAndHidesTheChestTwoSecondsLater) {
    FlyUntilShown();
    Run(1);
    chest->OnChestTapped();
    log->Clear();
    EndAd(true);
    EXPECT_EQ(wallet->stars(), 500);
    EXPECT_EQ(chest->state(), State::rewarded);
    EXPECT_TRUE(chest->bonus->activeSelf());
    EXPECT_EQ(chest->txtBonus->text(), "+500");
    std::vector<std::string> lines = log->Texts(engine::LogLevel::Info);
    // Other parts of the scene log too, so only the chest's own lines are kept. Their order is
    // compared as well as their text.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("FlyChest"); });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"FlyChest: Activate", "FlyChest: Play", "FlyChest: Text",
                                        "FlyChest: Invoke", "FlyChest: Add Coin",
                                        "FlyChest: Done"}));
    library->shows.clear();
    chest->OnChestTapped();
    EXPECT_TRUE(library->shows.empty()) << "the rewarded chest asks for no second ad";
    // EndAd already ran a quarter second, so this makes 1.75 s since the ad closed, just short of
    // the two seconds; the next half second makes 2.25 s and goes past them.
    Run(1.5);
    EXPECT_TRUE(chestShown());
    EXPECT_EQ(chest->txtBonus->text(), "+500");
    Run(0.5);
    EXPECT_FALSE(chestShown());
    EXPECT_EQ(chest->txtBonus->text(), "");
    EXPECT_EQ(chest->state(), State::hidden);
    // Neither the second tap nor the hiding has paid again.
    EXPECT_EQ(wallet->stars(), 500);
}

// With a 5 s interval the next showing comes due in the middle of a flight. After 4 s the flight
// is about 4 s old; the restart comes soon after 5 s, so at 6 s the elapsed time is below one
// second.
TEST_F(FlyingChestTest, ANewFlightStartsFromTheBeginningEvenWhileTheChestIsOut) {
    chest->shownInterval = 5;  // shorter than a flight
    FlyUntilShown();
    Run(4);
    double before = chest->flightElapsed();
    Run(2);
    EXPECT_LT(chest->flightElapsed(), before) << "the showing rule restarted the flight";
    EXPECT_EQ(chest->state(), State::flying);
}

TEST(ChestFlightTest, FlightRunsFromBeyondTheLeftEdgeToBeyondTheRightEdge) {
    EXPECT_LT(game::ChestFlight::At(0).x, 0);
    EXPECT_GT(game::ChestFlight::At(game::ChestFlight::kDuration).x, 1080);
    // Times beyond the duration are held at the end point, so a late frame cannot carry the chest
    // further along.
    EXPECT_EQ(game::ChestFlight::At(99), game::ChestFlight::At(game::ChestFlight::kDuration));
    // Samples the height every half second, since the end points alone would not show a dip or a
    // rise in between.
    for (double t = 0; t <= game::ChestFlight::kDuration; t += 0.5) {
        glm::vec2 at = game::ChestFlight::At(t);
        EXPECT_GT(at.y, 960) << "it stays over the upper half, clear of the colour buttons";
        EXPECT_LT(at.y, 1600) << "and under the heads-up display";
    }
}

}  // namespace
