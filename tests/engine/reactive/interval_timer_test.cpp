/*
 * Checks a timer that passes its callback a tick index, counted from 0, for each full period of
 * scene time that has gone by. The fixture records the index and the frame number of each tick
 * while the tests drive frames of known length. A timer started on the scene runs until its
 * Subscription ends, while one started on a component also ends with that component. Most
 * expectations rest on adding up frame lengths and finding the first frame that reaches the due
 * time.
 */
#include "engine/reactive/interval_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class Owner : public Component {};

class IntervalTimerTest : public ::testing::Test {
protected:
    IntervalTimerTest() : owner(scene.CreateObject("owner").AddComponent<Owner>()) { scene.Load(); }

    IntervalTimer::Tick Record() {
        // Both vectors grow together, so one position in them describes the same tick.
        return [this](long tick) {
            ticks.push_back(tick);
            tickFrames.push_back(scene.clock().frameCount());
        };
    }
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i) scene.Frame(dt);
    }

    Scene scene;
    Owner& owner;
    std::vector<long> ticks;
    std::vector<std::int64_t> tickFrames;
};

struct FirstTickCase {
    const char* name;
    double dt;
    std::int64_t firstTickFrame;  // period 1 s, started at time 0
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. It makes failures show the case name instead of raw bytes.
void PrintTo(const FirstTickCase& c, std::ostream* os) {
    *os << c.name;
}

class IntervalTimerFirstTickTest : public IntervalTimerTest,
                                   public ::testing::WithParamInterface<FirstTickCase> {};

TEST_P(IntervalTimerFirstTickTest, FirstTickComesOnePeriodAfterStartAndNotBefore) {
    const FirstTickCase& c = GetParam();
    Subscription timer = IntervalTimer::Start(scene, 1.0, Record());
    // Runs up to the last frame before the tick is due, so the next frame alone must bring it.
    Frames(static_cast<int>(c.firstTickFrame) - 1, c.dt);
    EXPECT_TRUE(ticks.empty()) << "ticked at " << scene.clock().time();
    scene.Frame(c.dt);
    EXPECT_EQ(ticks, std::vector<long>{0});
}

// With 0.3 s frames, three reach 0.9 and the fourth 1.2, hence frame 4. Ten additions of 0.1 in
// double arithmetic fall just short of 1, so that row also requires that rounding does not push
// the tick to frame 11.
INSTANTIATE_TEST_SUITE_P(FrameSizes, IntervalTimerFirstTickTest,
                         ::testing::Values(FirstTickCase{"QuarterSecond", 0.25, 4},
                                           FirstTickCase{"TenthOfASecond", 0.1, 10},
                                           FirstTickCase{"SixtiethOfASecond", 1.0 / 60, 60},
                                           FirstTickCase{"Overshooting", 0.3, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntervalTimerTest, PeriodCountsFromTheMomentOfStart) {
    // The timer starts at 0.5 and is due at 1.5. Three more frames reach 1.25 and the sixth
    // reaches 1.5.
    Frames(2, 0.25);
    Subscription timer = IntervalTimer::Start(scene, 1.0, Record());
    Frames(3, 0.25);
    EXPECT_TRUE(ticks.empty());
    scene.Frame(0.25);
    EXPECT_EQ(tickFrames, std::vector<std::int64_t>{6});
}

TEST_F(IntervalTimerTest, TicksKeepToTheScheduleOverUnevenFrames) {
    Subscription timer = IntervalTimer::Start(scene, 1.0, Record());
    Frames(10, 0.3);  // 1.2, 2.1 and 3.0 are the first frames past each period
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2}));
    // Due times are multiples of the period from the start. Counted from the late first tick at
    // 1.2 instead, the second would be due at 2.2 and come in frame 8.
    EXPECT_EQ(tickFrames, (std::vector<std::int64_t>{4, 7, 10}));
}

TEST_F(IntervalTimerTest, LongFrameDeliversOneTickPerElapsedPeriod) {
    // Raised so that the long frame below counts in full.
    scene.clock().SetMaximumDeltaTime(10);
    Subscription timer = IntervalTimer::Start(scene, 1.0, Record());
    scene.Frame(3.5);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2}));
    // The half second left over from the first frame still counts: 3.5 + 0.5 reaches the fourth
    // period.
    scene.Frame(0.5);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2, 3}));
}

TEST_F(IntervalTimerTest, ScaledTimerStopsWithTheGameAndUnscaledGoesOn) {
    std::vector<long> unscaled;
    Subscription scaled = IntervalTimer::Start(scene, 1.0, Record());
    Subscription real = IntervalTimer::Start(
        scene, 1.0, [&](long tick) { unscaled.push_back(tick); }, TimeKind::Unscaled);
    // Scaled time now stands still, while four frames of 0.25 still make one unscaled second,
    // enough for one tick.
    scene.clock().SetTimeScale(0);
    Frames(4, 0.25);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(unscaled, std::vector<long>{0});
}

TEST_F(IntervalTimerTest, EndsWithItsSubscription) {
    Subscription timer = IntervalTimer::Start(scene, 0.5, Record());
    Frames(2, 0.25);
    EXPECT_TRUE(timer.isActive());
    timer.Unsubscribe();
    EXPECT_FALSE(timer.isActive());
    // Another second would hold two more ticks of a running timer.
    Frames(4, 0.25);
    EXPECT_EQ(ticks, std::vector<long>{0});
}

TEST_F(IntervalTimerTest, DroppedSubscriptionStartsNothing) {
    // The returned Subscription is a temporary that dies at the end of this statement and takes
    // the timer with it. The cast marks the discarded result as intended.
    static_cast<void>(IntervalTimer::Start(scene, 0.25, Record()));
    Frames(4, 0.25);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(IntervalTimerTest, TickMayStopItsOwnTimerDuringACatchUp) {
    scene.clock().SetMaximumDeltaTime(10);
    // Declared before the start because the callback refers to it.
    Subscription timer;
    timer = IntervalTimer::Start(scene, 1.0, [&](long tick) {
        ticks.push_back(tick);
        timer.Unsubscribe();
    });
    // Five periods fit in this frame. The first tick ends the timer from inside its own callback,
    // so the other four must not be delivered.
    scene.Frame(5);
    EXPECT_EQ(ticks, std::vector<long>{0});
}

struct OwnerEndCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*end)(Scene&, Owner&);
};
void PrintTo(const OwnerEndCase& c, std::ostream* os) {
    *os << c.name;
}

class IntervalTimerOwnerTest : public IntervalTimerTest,
                               public ::testing::WithParamInterface<OwnerEndCase> {};

TEST_P(IntervalTimerOwnerTest, OwnedTimerEndsWhenItsOwnerStops) {
    Subscription timer = IntervalTimer::Start(owner, 0.5, Record());
    Frames(2, 0.25);
    // Shows that the timer was running, so the silence afterwards is due to the ending.
    ASSERT_EQ(ticks, std::vector<long>{0});
    GetParam().end(scene, owner);
    // These 1.5 seconds would hold three more ticks.
    Frames(6, 0.25);
    EXPECT_EQ(ticks, std::vector<long>{0});
    EXPECT_FALSE(timer.isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, IntervalTimerOwnerTest,
    ::testing::Values(OwnerEndCase{"Disabled", [](Scene&, Owner& o) { o.SetEnabled(false); }},
                      OwnerEndCase{"DisabledAndReenabledAtOnce",
                                   [](Scene&, Owner& o) {
                                       // The owner is enabled again before the next frame, so the
                                       // timer has to end on the disable itself. A check of the
                                       // owner's state once per frame would miss it.
                                       o.SetEnabled(false);
                                       o.SetEnabled(true);
                                   }},
                      OwnerEndCase{"ObjectDeactivated",
                                   [](Scene&, Owner& o) { o.gameObject().SetActive(false); }},
                      OwnerEndCase{"Destroyed", [](Scene& s, Owner& o) { s.Destroy(o); }},
                      OwnerEndCase{"ObjectDestroyed",
                                   [](Scene& s, Owner& o) { s.Destroy(o.gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntervalTimerTest, OwnerDisabledByItsTickStopsTheCatchUp) {
    scene.clock().SetMaximumDeltaTime(10);
    Subscription timer = IntervalTimer::Start(owner, 1.0, [&](long tick) {
        ticks.push_back(tick);
        // Runs during the first of four ticks due in one frame, so the owner's state must count
        // between ticks and not just between frames.
        owner.SetEnabled(false);
    });
    scene.Frame(4);
    EXPECT_EQ(ticks, std::vector<long>{0});
}

TEST_F(IntervalTimerTest, TimerBoundToDestructionOutlastsADisable) {
    Subscription timer =
        IntervalTimer::Start(owner, 0.5, Record(), TimeKind::Scaled, OwnerBinding::UntilDestroyed);
    // With the default binding this would end the timer. Here the tick due at 0.5 still arrives,
    // and only the Destroy below stops the ones after it.
    owner.SetEnabled(false);
    Frames(2, 0.25);
    EXPECT_EQ(ticks, std::vector<long>{0});
    scene.Destroy(owner);
    Frames(4, 0.25);
    EXPECT_EQ(ticks, std::vector<long>{0});
    EXPECT_FALSE(timer.isActive());
}

TEST_F(IntervalTimerTest, EndedTimerLetsGoOfItsCallback) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    Subscription timer = IntervalTimer::Start(owner, 0.5, [token](long) {});
    // The copy inside the callback is now the last owner of the int, so the weak pointer expires
    // exactly when the callback is destroyed. The Subscription is still held, so the release has
    // to come from the timer's end and not from dropping the handle.
    token.reset();
    scene.Destroy(owner);
    scene.Frame(0.25);  // the owner goes at the end of this frame
    scene.Frame(0.25);
    EXPECT_TRUE(watch.expired());
}

TEST_F(IntervalTimerTest, DisabledOwnerStartsNoTimer) {
    // Installed before the start, since the refusal is logged from within Start.
    auto log = LogCapture::Install();
    owner.SetEnabled(false);
    Subscription timer = IntervalTimer::Start(owner, 0.5, Record());
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(log->Contains("Interval timer not started: owner is inactive or disabled"));
}

TEST_F(IntervalTimerTest, PeriodMustBePositive) {
    auto log = LogCapture::Install();
    // Zero is the boundary: infinitely many periods of that length would fit into a single frame.
    for (double period : {0.0, -1.0}) {
        Subscription timer = IntervalTimer::Start(scene, period, Record());
        EXPECT_FALSE(timer.isActive()) << period;
    }
    Frames(2, 0.25);
    EXPECT_TRUE(ticks.empty());
    // One error for each refused period.
    EXPECT_EQ(log->Texts(LogLevel::Error).size(), 2u);
}

TEST_F(IntervalTimerTest, TimerStartedByATickBeginsItsOwnPeriod) {
    std::vector<double> innerTimes;
    Subscription inner;
    Subscription outer = IntervalTimer::Start(scene, 1.0, [&](long tick) {
        // Tick 0 comes at 1.0, so the inner timer is due at 1.5 and 2.0. Without this condition
        // the outer tick at 2.0 would replace the inner timer. Frames of 0.25 add up exactly in
        // binary, which allows comparing the times with ==.
        if (tick == 0)
            inner = IntervalTimer::Start(scene, 0.5,
                                         [&](long) { innerTimes.push_back(scene.clock().time()); });
    });
    Frames(8, 0.25);
    EXPECT_EQ(innerTimes, (std::vector<double>{1.5, 2.0}));
}

TEST(IntervalTimerLifetime, SubscriptionOutlivingTheSceneDoesNothing) {
    // Declared outside the block so that it is destroyed after the scene.
    Subscription timer;
    {
        Scene scene;
        timer = IntervalTimer::Start(scene, 1.0, [](long) {});
        Owner& owner = scene.CreateObject("owner").AddComponent<Owner>();
        scene.Load();
        Subscription owned = IntervalTimer::Start(owner, 1.0, [](long) {});
        scene.Frame(0.5);
        // Ends the scene's own timer, which the handle held until now, and takes over the one
        // bound to the owner. That is the timer whose handle outlives the scene.
        timer = std::move(owned);
    }
    EXPECT_FALSE(timer.isActive());
    timer.Unsubscribe();
}

}  // namespace
}  // namespace engine
