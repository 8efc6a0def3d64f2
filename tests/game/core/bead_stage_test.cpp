// The bead stage played on the real game scene (real triggers, route, pools and screen) by a
// scripted finger on the colour buttons, with time moving only with the frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/pool/object_pool.h"
#include "engine/present/animator.h"
#include "engine/present/haptic_recorder.h"
#include "engine/present/haptics.h"
#include "engine/present/ui_button.h"
#include "engine/present/ui_slider.h"
#include "engine/present/ui_text.h"
#include "game/shared/coin_types.h"
#include "game/core/dispenser_follower.h"
#include "game/core/game_manager.h"
#include "game/core/level.h"
#include "game/core/level_manager.h"
#include "game/core/level_state_manager.h"
#include "game/core/player_script.h"
#include "game/economy/economy.h"
#include "game/scene/bead_hand.h"
#include "game/scene/board_probe.h"
#include "game/board/level_path_builder.h"
#include "game/ui/ui_manager.h"

using namespace testing_support;
using State = game::Enums::LevelState;

namespace {

constexpr int kRed = 0;   // the first colour the walk meets takes the first button
constexpr int kBlue = 1;  // the board's last pin

// A w x h board of red pins whose last pin (in pin order) is blue.
game::LevelImage RedBoardEndingBlue(int width, int height) {
    std::vector<game::Rgba8> pixels(width * height, colours::Red);
    game::PixelCell last = game::LevelPathBuilder::CellOfPin(width * height - 1, width, height);
    // Picture data starts with the top row while the cell's row is counted from the other end,
    // hence the flip. On an 8 x 1 board it comes to nothing and the column alone picks the pixel.
    pixels[(height - 1 - last.row) * width + last.column] = colours::Blue;
    return Picture(width, height, pixels);
}

// Holds one running game and the finger that plays it. The accessors reach through `run`, so they
// are valid only after Start; calling Start again replaces the whole game, which lets one test
// loop over several cases.
struct BeadStageTest : GameTest {
    std::unique_ptr<GameTestScene> run;
    std::unique_ptr<BeadHand> hand;
    std::vector<bool> combos;  // what onComboComplete emitted after the first bead
    std::vector<double> comboTimes;

    void Start(GameTestOptions options, bool pinZeroLaid = false) {
        // The old subscription goes first, while the player it was made on still exists; then the
        // hand, which was built on the scene, and the scene last.
        subscription = {};
        combos.clear();
        comboTimes.clear();
        // One game scene at a time: its managers are single instances.
        hand.reset();
        run.reset();
        // The size is read here because `options` is moved into the scene below. Each pool gets
        // one object per pin, enough to fill the board.
        int pins = options.levels[0].picture.width * options.levels[0].picture.height;
        options.settings["pools.BackPin"] = pins;
        options.settings["pools.Pin"] = pins;
        run = std::make_unique<GameTestScene>(std::move(options));
        hand = std::make_unique<BeadHand>(*run);
        // The save has to be in place before StartGame for the board to come up with pin 0 already
        // filled.
        if (pinZeroLaid) StorePinZeroLaid(run->prefs(), run->game().levels()[0]->gameObject().name());
        run->game().gameManager()->StartGame();
        subscription = player().onComboComplete.Subscribe([this](const bool& paid) {
            // Skips what is emitted before a bead is laid in this run. With pin 0 restored from
            // the save, laidAtStart is 1, so events count once currentIndex has reached 2.
            if (player().currentIndex <= laidAtStart) return;
            combos.push_back(paid);
            comboTimes.push_back(hand->now());
        });
        laidAtStart = player().currentIndex;
    }

    game::PlayerScript& player() { return *run->game().player(); }
    game::DispenserFollower& follower() { return *run->game().follower(); }
    game::UiManager& ui() { return *run->game().uiManager(); }
    game::GameManager& manager() { return *run->game().gameManager(); }
    State state() { return manager().levelState.Value(); }
    int stars() {
        return run->game().economy()->currentEconomy[static_cast<int>(game::CoinTypes::Star)];
    }
    std::size_t activeBeads() {
        return run->scene().GetSystem<engine::ObjectPool>().ActiveCount("Pin");
    }
    engine::Animator& AnimatorOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Animator>();
    }
    // Lays the given number of right (red) beads, holding on.
    void LayRed(int count) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with fewer beads than it asked for.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(hand->LayWith(kRed)) << "bead " << i;
    }

    int laidAtStart = 0;
    engine::Subscription subscription;
};

}  // namespace

TEST_F(BeadStageTest, AWrongColourLongAfterTheLastReleaseBouncesWithoutCost) {
    Start(OneLevel(RedBoardEndingBlue(8, 1)));
    LayRed(2);
    hand->Lift(kRed);
    // Long enough for the mistake window after the release to run out, which is what makes the
    // wrong colour bounce instead of laying a bead.
    hand->Wait(2.0);
    const double before = follower().percent();
    const int laid = player().currentIndex;
    // Clears earlier lines so that the count of "hata" below covers this one hold.
    log->Clear();

    ASSERT_TRUE(hand->HoldUntilBounce(kBlue, *log));
    EXPECT_EQ(CountLines(*log, "hata"), 1);
    EXPECT_EQ(player().currentIndex, laid);
    EXPECT_EQ(activeBeads(), static_cast<std::size_t>(laid)) << "no bead taken";
    EXPECT_EQ(player().health.Value(), 3);
    EXPECT_EQ(player().WrongNumber, 0);
    EXPECT_NEAR(follower().percent(), before, 1e-9) << "back on the pin it stepped from";
    EXPECT_TRUE(follower().locked);

    hand->Wait(1.0);
    EXPECT_NEAR(follower().percent(), before, 1e-9) << "locked while the finger stays down";
    EXPECT_EQ(player().currentIndex, laid);
    // Lifting is what ends the lock: the bounce left the dispenser on its pin, and it stayed
    // locked for the second the finger was kept down.
    hand->Lift();
    EXPECT_FALSE(follower().locked);
}

TEST_F(BeadStageTest, LiftingAndPressingOnAtOnceAfterABounceLaysAWrongBead) {
    Start(OneLevel(RedBoardEndingBlue(8, 1)));
    LayRed(2);
    hand->Lift(kRed);
    hand->Wait(2.0);
    ASSERT_TRUE(hand->HoldUntilBounce(kBlue, *log));
    const int laid = player().currentIndex;
    const int starsBefore = stars();
    // Drops what the two red beads and the bounce emitted, so that combos.back() below speaks of
    // the wrong bead.
    combos.clear();

    const double bouncedAt = player().lastMistakeTime;
    hand->Wait(0.5);  // the finger stays down a while after the bounce
    hand->Lift(kBlue);
    const double liftedAt = hand->now();
    ASSERT_TRUE(hand->LayWith(kBlue));
    // Laid because it came inside the window after the release, not the one after the bounce.
    EXPECT_GT(hand->now() - bouncedAt, player().mistakeTimeOut);
    // Twice the window leaves room for the time LayWith itself needs to bring the bead down after
    // the press.
    EXPECT_LE(hand->now() - liftedAt, 2 * player().mistakeTimeOut);
    EXPECT_EQ(player().currentIndex, laid + 1);
    EXPECT_EQ(player().health.Value(), 2);
    EXPECT_EQ(player().WrongNumber, 1);
    EXPECT_TRUE(follower().locked);
    // The bead takes the colour of the button, not that of the pin: a blue bead now sits on a red
    // pin.
    EXPECT_EQ(MaterialColour(*player().hamaObjects.top().Get()), engine::Color::Blue());
    EXPECT_TRUE(AnimatorOf(*ui().errorObject).IsPlaying(game::UiManager::kErrorState));
    EXPECT_TRUE(AnimatorOf(ui().btnBack->gameObject()).IsPlaying(game::UiManager::kBackButtonState));
    ASSERT_FALSE(combos.empty());
    EXPECT_FALSE(combos.back()) << "the run ends unpaid";
    EXPECT_DOUBLE_EQ(comboTimes.back(), hand->now()) << "at the wrong bead";
    EXPECT_EQ(player().comboCount.Value(), 0);
    // The save keeps the wrong colour on the pin just filled.
    const auto& wrong = run->game().levelStateManager()->_levelSaveFile.wrongItems;
    // wrongItems is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(wrong.has_value());
    // currentIndex counts beads while pins are numbered from 0, so the count before the bead is
    // the number of the pin it filled. With two reds down, laid is 2 and the wrong colour is
    // stored under pin 2, as RRGGBB hex.
    ASSERT_EQ(wrong->count(laid), 1u);
    EXPECT_EQ(wrong->at(laid), "0000FF");

    hand->Lift(kBlue);
    hand->Wait(1.0);
    EXPECT_EQ(stars(), starsBefore);
}

TEST_F(BeadStageTest, AWrongBeadRightAfterARunOfNineEndsTheRunUnpaid) {
    Start(OneLevel(RedBoardEndingBlue(16, 1)));
    // Nine right beads are past the eight from which a run pays, so the zero stars below come from
    // the wrong bead and not from a run that was too short.
    LayRed(9);
    ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
    EXPECT_EQ(player().WrongNumber, 1);
    hand->Lift(kBlue);
    // Waits longer than the one second after which an unbroken run has been paid, so a late
    // payment would show.
    hand->Wait(1.5);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(std::count(combos.begin(), combos.end(), true), 0);
}

TEST_F(BeadStageTest, TheThirdWrongBeadOpensTheSecondChanceAndContinueTakesBackTheLastThree) {
    Start(OneLevel(RedBoardEndingBlue(10, 1)));
    LayRed(2);
    // Two pins are filled here. The three wrong beads raise the index to 5, and continuing has to
    // bring it back to this 2.
    const int right = player().currentIndex;
    const double afterRight = follower().percent();
    // Each wrong bead costs one health, so the three use up the starting 3 and open the panel.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(hand->LayRightAfterALift(kBlue)) << "wrong bead " << i;
    EXPECT_EQ(player().health.Value(), 0);
    EXPECT_EQ(player().WrongNumber, 3);
    EXPECT_TRUE(ui().secondChancePanel->activeSelf());

    // Frozen: a lift does not unlock, holding does not step.
    const double frozenAt = follower().percent();
    hand->Lift(kRed);
    EXPECT_TRUE(follower().locked);
    // Expected to run into its one second limit: the condition would become true if the dispenser
    // moved at all.
    EXPECT_FALSE(hand->HoldUntil(kRed, [&] { return follower().percent() != frozenAt; }, 1.0));
    hand->Lift(kRed);

    // No ad to be had: the panel stays.
    engine::GameObject* proceed = run->scene().Find("btnContinue");
    ASSERT_NE(proceed, nullptr);
    // This click comes before scripted ads are installed, so there is no ad to grant the second
    // chance. The same button is clicked again once there is one.
    ASSERT_TRUE(proceed->GetComponent<engine::UiButton>()->Click());
    run->Frames(2);
    EXPECT_TRUE(ui().secondChancePanel->activeSelf());
    EXPECT_EQ(player().health.Value(), 0);

    run->UseScriptedAds();
    ASSERT_TRUE(proceed->GetComponent<engine::UiButton>()->Click());
    run->Frames(2);
    EXPECT_FALSE(ui().secondChancePanel->activeSelf());
    EXPECT_EQ(player().health.Value(), 3);
    EXPECT_EQ(player().WrongNumber, 0);
    // Index, bead stack, active pool objects, dispenser and progress bar each record the board in
    // their own way, so each is checked to have gone back by the same three beads.
    EXPECT_EQ(player().currentIndex, right);
    EXPECT_EQ(player().hamaObjects.size(), static_cast<std::size_t>(right));
    EXPECT_EQ(activeBeads(), static_cast<std::size_t>(right));
    EXPECT_NEAR(follower().percent(), afterRight, 1e-9) << "three pins back";
    EXPECT_EQ(ui().ProgressSlider->value(), right);
    EXPECT_FALSE(follower().locked) << "the second chance ends the freeze";

    // Playing on lays again, on the first pin taken back.
    hand->Lift(kRed);
    ASSERT_TRUE(hand->LayWith(kRed));
    EXPECT_EQ(player().currentIndex, right + 1);
    EXPECT_EQ(player().WrongNumber, 0);
    EXPECT_EQ(player().health.Value(), 3);
}

TEST_F(BeadStageTest, BackTakesBackTheLastBeadAndOnAnEmptyBoardDoesNothing) {
    Start(OneLevel(RedBoardEndingBlue(6, 1)));
    // Taking a bead back depends on an ad, so without this the clicks below would change nothing,
    // whatever the board held.
    run->UseScriptedAds();
    engine::UiButton& back = *ui().btnBack;
    const double start = follower().percent();

    // The first click is made on an empty board: the index must stay at 0 rather than go below it.
    ASSERT_TRUE(back.Click());
    run->Frames(2);
    EXPECT_EQ(player().currentIndex, 0);
    EXPECT_EQ(player().WrongNumber, 0);
    EXPECT_DOUBLE_EQ(follower().percent(), start) << "nothing to take back";

    LayRed(2);
    hand->Lift(kRed);
    // The percent falls as the dispenser moves on, so one pin earlier is a larger value. The pin
    // spacing of 0.25 is divided by the path length to give a share of the path: on a path 2 long
    // it would add 0.125.
    const double afterOne = [&] {
        // Where the dispenser stood after the first bead: one pin before where it stands now.
        return follower().percent() + 0.25 / follower().path()->length();
    }();
    // Taken before the click, because going back removes this pin from the top of the stack.
    engine::GameObject* lastPin = &player().pinColliders.top()->gameObject();
    ASSERT_TRUE(back.Click());
    run->Frames(2);
    EXPECT_EQ(player().currentIndex, 1);
    EXPECT_EQ(player().WrongNumber, 0);
    EXPECT_EQ(activeBeads(), 1u);
    // The trigger was switched off when the pin was filled; it has to be on again for the pin to
    // take another bead.
    EXPECT_TRUE(TriggerEnabled(*lastPin));
    EXPECT_NEAR(follower().percent(), afterOne, 1e-9);
    EXPECT_EQ(ui().ProgressSlider->value(), 1);
}

TEST_F(BeadStageTest, WithoutAnAdBackLeavesTheBoardAlone) {
    Start(OneLevel(RedBoardEndingBlue(6, 1)));
    LayRed(2);
    hand->Lift(kRed);
    // The same click as in the test above, but with no scripted ads, so both beads have to stay.
    ASSERT_TRUE(ui().btnBack->Click());
    run->Frames(2);
    EXPECT_EQ(player().currentIndex, 2);
    EXPECT_EQ(activeBeads(), 2u);
}

TEST_F(BeadStageTest, BeadsHalfASecondApartPayOneStarEachFromTheEighth) {
    struct Case {
        int beads;
        int stars;
    };
    // These cases sit on either side of the threshold: the eighth bead makes the whole run pay,
    // one star for each of its eight beads, while seven pay nothing.
    for (Case c : {Case{8, 8}, Case{7, 0}}) {
        SCOPED_TRACE(std::to_string(c.beads) + " beads");
        Start(OneLevel(FilledPicture(12, 1, colours::Red)));
        std::vector<double> laidAt;
        for (int i = 0; i < c.beads; ++i) {
            // Aims the next bead half a second after the last, starting 0.02 early to allow for
            // the laying itself. If the last bead came at 10.00 and it is now 10.05, the wait is
            // 0.43 and the press starts at 10.48.
            if (i > 0) hand->Wait(laidAt.back() + 0.5 - 0.02 - hand->now());
            ASSERT_TRUE(hand->LayWith(kRed));
            // Uses the time the game itself noted for the bead, since runs are judged by that
            // clock.
            laidAt.push_back(player().lastComboTime);
            hand->Lift(kRed);
        }
        // Checks that the rhythm was really kept; otherwise the star counts below would say
        // nothing about beads half a second apart.
        for (std::size_t i = 1; i < laidAt.size(); ++i) {
            EXPECT_GE(laidAt[i] - laidAt[i - 1], 0.45);
            EXPECT_LE(laidAt[i] - laidAt[i - 1], 0.55);
        }
        EXPECT_EQ(stars(), 0) << "nothing is paid while the run goes on";
        // With no further bead the run ends during this pause, and that is when it is paid.
        hand->Wait(1.0);
        EXPECT_EQ(stars(), c.stars);
        EXPECT_EQ(std::count(combos.begin(), combos.end(), true), c.stars > 0 ? 1 : 0);
        EXPECT_EQ(player().comboCount.Value(), 0);
    }
}

TEST_F(BeadStageTest, AFullBoardIsScoredByItsMatchPercentage) {
    struct Case {
        int width, height, wrong;
        const char* text;
        State ends;
        int interstitials;  // before a failed level's end
    };
    // The first two cases mark the border: 60 fails and 61 passes. The third shows that the
    // percentage is cut and not rounded, as two right of three is 66.67 and shows as 66.
    for (Case c : {Case{10, 10, 40, "60% MATCH", State::fail, 1},
                   Case{10, 10, 39, "61% MATCH", State::stageend, 0},
                   Case{3, 1, 1, "66% MATCH", State::stageend, 0}}) {
        SCOPED_TRACE(c.text);
        GameTestOptions options = OneLevel(RedBoardEndingBlue(c.width, c.height));
        options.settings["ads.showAdsOnLevelEndBefore"] = true;
        Start(std::move(options), true);
        ScriptedAds& ads = run->UseScriptedAds();
        // Taken from the case, because `options` has already been moved into the scene.
        const int pins = c.width * c.height;
        ASSERT_EQ(player().currentIndex, 1) << "pin 0 comes from the save";
        // One more health than there will be wrong beads, so it never reaches 0 and the second
        // chance panel does not stop play. With 40 wrong beads it goes from 41 down to 1.
        player().health.SetValue(c.wrong + 1);

        // Wrong beads come first, then red up to the last pin, which rightly gets blue. On 10 x 10
        // with 40 wrong, pin 0 is restored, 1 to 40 are wrong, 41 to 98 red and 99 blue. On 3 x 1
        // the red loop has no turn at all.
        for (int i = 0; i < c.wrong; ++i) ASSERT_TRUE(hand->LayRightAfterALift(kBlue)) << i;
        hand->Lift(kRed);
        while (player().currentIndex < pins - 1) ASSERT_TRUE(hand->LayWith(kRed));
        ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
        EXPECT_EQ(player().WrongNumber, c.wrong);
        hand->Lift(kBlue);
        run->Frames(30);

        EXPECT_EQ(ui().LevelMatchCompleteText->text(), c.text);
        EXPECT_EQ(ui().LevelMatchGameover->text(), c.text);
        EXPECT_EQ(ads.interstitialsShown, c.interstitials) << "the failure is asked for once";
        if (c.interstitials > 0) {
            // A failed level holds its end back until the interstitial closes, so the state is
            // still `start` here and becomes `fail` after the close.
            EXPECT_EQ(state(), State::start) << "waiting for the interstitial";
            run->CloseInterstitial();
        }
        EXPECT_EQ(state(), c.ends);
        if (c.ends == State::fail) {
            EXPECT_EQ(CountLines(*log, "Oyun Bitti"), 1);
            EXPECT_TRUE(ui().GameoverPanel->activeSelf());
            EXPECT_EQ(player().currentIndex, 0) << "the board bookkeeping is reset";
            EXPECT_EQ(player().WrongNumber, 0);
            EXPECT_TRUE(player().hamaObjects.empty());
        }
        // The log outlives the scene of one case, so it is emptied before the next one counts its
        // lines.
        log->Clear();
    }
}

TEST_F(BeadStageTest, HapticsFollowTheSetting) {
    using engine::HapticType;
    struct Case {
        bool on;
        std::vector<HapticType> pulses;
    };
    // One right and one wrong bead are laid in each case: the right one gives the medium pulse,
    // the wrong one the heavy pulse, in that order.
    for (Case c : {Case{true, {HapticType::Medium, HapticType::Heavy}}, Case{false, {}}}) {
        SCOPED_TRACE(c.on ? "haptics on" : "haptics off");
        Start(OneLevel(RedBoardEndingBlue(6, 1)));
        auto recorder = std::make_shared<engine::HapticRecorder>();
        // The recorder is installed before the first bead, so no pulse of the run is missed.
        run->scene().GetSystem<engine::Haptics>().SetOutput(recorder);
        manager().hapticEnabled.SetValue(c.on);
        LayRed(1);
        ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
        EXPECT_EQ(recorder->pulses, c.pulses);
    }
}

TEST_F(BeadStageTest, ARightBeadTakesTheChosenColourAtTheButtonAndCountsOnTheBar) {
    Start(OneLevel(RedBoardEndingBlue(6, 1)));
    ASSERT_TRUE(hand->LayWith(kRed));
    engine::GameObject& bead = *player().hamaObjects.top().Get();
    EXPECT_EQ(MaterialColour(bead), ColorOf(colours::Red));
    EXPECT_EQ(manager().OtherObject.Get(), &player().pinColliders.top()->gameObject());
    // A filled pin has its collider off, so it cannot trigger the dispenser a second time.
    EXPECT_FALSE(player().pinColliders.top()->enabled());
    EXPECT_EQ(ui().ProgressSlider->value(), 1);
    // The bar's range is the number of pins, 6 on this board, so its value is simply the count of
    // beads.
    EXPECT_EQ(ui().ProgressSlider->maxValue(), 6);
    glm::quat turned = game::Level::BeadRotation();
    // The dot product of two unit quaternions is 1 when they are equal, so one number compares the
    // whole rotation.
    EXPECT_NEAR(glm::dot(bead.transform().rotation(), turned), 1, 1e-6);
    EXPECT_EQ(player().comboCount.Value(), 1);
}

// A skip or a return to the menu ends a board without passing or failing it; the next board
// must not inherit its counts.
TEST_F(BeadStageTest, ANewBoardStartsItsCountsFromNothing) {
    struct Case {
        const char* name;
        // A pointer to the member function lets the same body run for both ways of leaving the
        // board.
        void (game::GameManager::*leave)();
    };
    for (Case c : {Case{"skip", &game::GameManager::SkipLevel},
                   Case{"menu", &game::GameManager::ReturnBackToMenu}}) {
        SCOPED_TRACE(c.name);
        GameTestOptions options;
        // Two equal boards, so that a skip has a next level to go to and the red and blue buttons
        // mean the same on either.
        options.levels = {MakeLevel("Level_A", RedBoardEndingBlue(6, 1)),
                          MakeLevel("Level_B", RedBoardEndingBlue(6, 1))};
        Start(std::move(options));
        LayRed(2);
        // Leaves a wrong bead behind on purpose: without it WrongNumber would be 0 on the next
        // board even if nothing reset it.
        ASSERT_TRUE(hand->LayRightAfterALift(kBlue));
        hand->Lift(kBlue);
        ASSERT_EQ(player().WrongNumber, 1);

        (manager().*c.leave)();
        // Both ways out end in `pause`, from which StartGame sets up the next board.
        ASSERT_EQ(state(), State::pause);
        manager().StartGame();
        EXPECT_EQ(player().WrongNumber, 0);
        EXPECT_EQ(player().currentIndex, 0);
        EXPECT_TRUE(player().hamaObjects.empty());
        EXPECT_TRUE(player().pinColliders.empty());
    }
}

// What the flow publishes of the board, read through its face as every feature reads it: each
// bead laid with the beads on the board, each wrong bead with the health left, and the stage's
// end with its match.
TEST_F(BeadStageTest, TheFlowsFacePublishesBeadsWrongBeadsAndTheStageEnd) {
    Start(OneLevel(RedBoardEndingBlue(4, 1)));
    game::LevelFlow& flow = manager();
    std::vector<int> laid;
    std::vector<int> wrong;
    std::vector<std::pair<int, bool>> ends;
    // Declared after the vectors the callbacks write to, so it is destroyed before them and no
    // callback is left holding a dead reference.
    engine::SubscriptionBag watching;
    watching.Add(flow.beadLaid().Subscribe([&](const int& beads) { laid.push_back(beads); }));
    watching.Add(flow.wrongBead().Subscribe([&](const int& health) { wrong.push_back(health); }));
    watching.Add(flow.stageEnded().Subscribe(
        [&](const game::StageEnd& end) { ends.emplace_back(end.match, end.passed); }));

    LayRed(3);
    // The fourth pin is the blue one, so red is wrong on it. That also fills the board, with three
    // right of four, which is the 75 expected below.
    ASSERT_TRUE(hand->LayRightAfterALift(kRed)) << "red on the blue pin: a wrong bead";
    hand->Wait(0.5);

    // The wrong bead is published here too: the list counts beads on the board, right or wrong.
    EXPECT_EQ(laid, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(wrong, (std::vector<int>{2}));
    EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{75, true}}));
    EXPECT_EQ(flow.health().Value(), 2);
    EXPECT_EQ(flow.beadsOnBoard(), 4);
    EXPECT_EQ(ui().LevelMatchCompleteText->text(), "75% MATCH") << "the screen shows it";
}
