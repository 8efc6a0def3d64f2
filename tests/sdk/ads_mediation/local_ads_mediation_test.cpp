/*
 * Moves a LocalAdsMediation through time by hand and compares the events it raises, as text and in
 * order, with expected lists. The fixture subscribes an EventRecord before each test; At(t) ticks
 * to an absolute time and flushes, so that Take() finds what was raised up to then and empties the
 * list. Many tests start with Ready(), which leaves the clock at 1 s and the list empty, so a load
 * asked right after it is answered at 3 s. Calls that raise events without a tick, such as shows
 * and closes, need a Flush() before the events are read, because handlers run on another thread.
 */
#include "sdk/ads_mediation/local_ads_mediation.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/settings.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "sdk/ads_mediation/local_ads_mediation_driver.h"

namespace sdk {
namespace {

// Sixteen hexadecimal characters each. With an SDK key set, kRewarded loads while "not-a-unit" is
// refused with -2, so new ids for these tests should keep this form.
const std::string kInter = "1123456789abcdef";
const std::string kRewarded = "2123456789abcdef";
const std::string kBanner = "3123456789abcdef";
const std::string kMrec = "4123456789abcdef";

// Keeps every event as text ("interstitial loaded", "rewarded loadFailed 204") and the threads
// they arrived on. Events arrive on the stand-in's delivery thread, hence the lock.
class EventRecord {
public:
    // The handlers capture this, so the record must stay alive and at the same address for as long
    // as the given ads can deliver to it.
    void Listen(LocalAdsMediation& ads) {
        Keep(ads.sdkInitializedEvent(), [this](const SdkConfiguration& c) {
            Add(c.isTestMode ? "initialized test" : "initialized");
        });
        ListenFullScreen("interstitial", ads.interstitialEvents());
        ListenFullScreen("rewarded", ads.rewardedAdEvents());
        // The reward event carries an AdReward between the unit and the AdInfo, so the
        // two-argument handler from Plain does not fit here.
        Keep(ads.rewardedAdEvents().rewardReceived,
             [this](const std::string&, const AdReward&, const AdInfo&) {
                 Add("rewarded rewardReceived");
             });
        ListenView("banner", ads.bannerEvents());
        ListenView("mrec", ads.mrecEvents());
    }
    // Empties the texts but not threads_, so after a Take() the two lists no longer match index by
    // index and threads() goes on counting from the first event.
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(texts_, {});
    }
    // Returns a copy made under the lock, so a caller can walk it while further events arrive.
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Args is deduced from the event and Handler from the lambda. Taking the handler as a
    // std::function<void(Args...)> would fail, since a lambda gives nothing to deduce Args from.
    template <class... Args, class Handler>
    void Keep(SdkEvent<Args...>& event, Handler handler) {
        connections_.push_back(event.Subscribe(handler));
    }
    // Copies name into the handler, because the caller's string is a temporary that is gone once
    // Listen moves on. what is kept as a bare pointer, so pass string literals, which last as long
    // as the program.
    auto Plain(const std::string& name, const char* what) {
        return [this, name, what](const std::string&, const AdInfo&) { Add(name + " " + what); };
    }
    auto LoadFailed(const std::string& name) {
        return [this, name](const std::string&, const AdError& e) {
            Add(name + " loadFailed " + std::to_string(e.code));
        };
    }
    // displayFailed passes both an AdError and an AdInfo, so it needs its own handler beside Plain
    // and LoadFailed. Its text ends in the code, as in "interstitial displayFailed -3".
    void ListenFullScreen(const std::string& name, FullScreenAdEvents& events) {
        Keep(events.loaded, Plain(name, "loaded"));
        Keep(events.displayed, Plain(name, "displayed"));
        Keep(events.clicked, Plain(name, "clicked"));
        Keep(events.hidden, Plain(name, "hidden"));
        Keep(events.revenuePaid, Plain(name, "revenuePaid"));
        Keep(events.loadFailed, LoadFailed(name));
        Keep(events.displayFailed,
             [this, name](const std::string&, const AdError& e, const AdInfo&) {
                 Add(name + " displayFailed " + std::to_string(e.code));
             });
    }
    void ListenView(const std::string& name, AdViewEvents& events) {
        Keep(events.loaded, Plain(name, "loaded"));
        Keep(events.clicked, Plain(name, "clicked"));
        Keep(events.revenuePaid, Plain(name, "revenuePaid"));
        Keep(events.loadFailed, LoadFailed(name));
    }
    // Runs inside the handler, so get_id() names the thread that delivered the event. Text and
    // thread id are added under one lock, which keeps their order the same when two threads
    // deliver.
    void Add(std::string text) {
        std::lock_guard lock(mutex_);
        texts_.push_back(std::move(text));
        threads_.push_back(std::this_thread::get_id());
    }

    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    std::vector<std::thread::id> threads_;
    // Declared last and so destroyed first, while the mutex and the lists that the handlers use
    // still exist.
    std::vector<EventConnection> connections_;
};

using Texts = std::vector<std::string>;

// Member order matters: the log capture is in place before ads is built, options exists before ads
// is built from it, and events is destroyed before the ads it listens to.
class LocalAdsMediationTest : public ::testing::Test {
protected:
    void SetUp() override { events.Listen(ads); }
    void TearDown() override { log->Uninstall(); }

    // Moves the stand-in to time t and waits for what that raised.
    void At(double t) {
        // Tick alone is not enough: the handlers run on the delivery thread, and without the Flush
        // a following Take() could run before them.
        ads.Tick(t);
        ads.Flush();
    }
    // Takes the clock to 1 s with the default options and throws away the "initialized test"
    // event, so that a test's first Take() holds just its own events.
    void Ready() {
        ads.InitializeSdk();
        At(options.initializeDelay);
        events.Take();
    }

    std::shared_ptr<engine::LogCapture> log = engine::LogCapture::Install();
    LocalAdsMediationOptions options;  // 1 s start-up, 2 s loads, 5 s until closable, 15 s reward
    LocalAdsMediation ads{options};
    EventRecord events;
};

TEST_F(LocalAdsMediationTest, StartUpEndsAfterItsDelayOnTheDeliveryThread) {
    ads.InitializeSdk();
    // Just short of the 1 s delay, to show that start-up ends at the delay and not at the first
    // tick.
    At(0.99);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(events.Take().empty());
    At(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(events.Take(), Texts{"initialized test"}) << "no SDK key: test mode";
    // threads() has one entry because start-up raised a single event. The ASSERT stops the test
    // before the lines below index an empty list.
    ASSERT_EQ(events.threads().size(), 1u);
    EXPECT_EQ(events.threads()[0], ads.deliveryThreadId());
    EXPECT_NE(events.threads()[0], std::this_thread::get_id());
}

TEST_F(LocalAdsMediationTest, LoadIsAnsweredAfterTheLoadDelayAsTheFillRateSays) {
    Ready();
    struct Case {
        double fillRate;
        double askedAt;
        std::string interUnit, rewardedUnit;
        Texts answer;
    };
    // The second case uses other ad units, because those of the first still hold loaded ads and
    // would be ready even with a fill rate of 0. Its times also lie later, as both cases share one
    // clock.
    const Case cases[] = {
        {1, 10, kInter, kRewarded, {"interstitial loaded", "rewarded loaded"}},
        {0,
         20,
         "5123456789abcdef",
         "6123456789abcdef",
         {"interstitial loadFailed 204", "rewarded loadFailed 204"}},
    };
    for (const Case& c : cases) {
        ads.SetFillRate(c.fillRate);
        At(c.askedAt);
        ads.LoadInterstitial(c.interUnit);
        ads.LoadRewardedAd(c.rewardedUnit);
        // For the case asked at 10 s this is 11.99 s, when nothing may have arrived yet; both
        // answers are due at 12 s.
        At(c.askedAt + options.loadDelay - 0.01);
        EXPECT_TRUE(events.Take().empty());
        At(c.askedAt + options.loadDelay);
        EXPECT_EQ(events.Take(), c.answer) << "fill rate " << c.fillRate;
        // Comparing doubles with == is exact here, since the table holds just 0 and 1.
        EXPECT_EQ(ads.IsInterstitialReady(c.interUnit), c.fillRate == 1);
        EXPECT_EQ(ads.IsRewardedAdReady(c.rewardedUnit), c.fillRate == 1);
    }
}

TEST_F(LocalAdsMediationTest, FailNextLoadFailsOnlyTheNextLoad) {
    Ready();
    // The forced failure is used up by the first load asked after it. The interstitial gets -3,
    // the rewarded ad asked next loads as usual, and so does the interstitial asked again at 3 s
    // and answered at 5 s.
    ads.FailNextLoad();
    ads.LoadInterstitial(kInter);
    ads.LoadRewardedAd(kRewarded);
    At(1 + options.loadDelay);
    EXPECT_EQ(events.Take(), (Texts{"interstitial loadFailed -3", "rewarded loaded"}));
    ads.LoadInterstitial(kInter);
    At(1 + 2 * options.loadDelay);
    EXPECT_EQ(events.Take(), Texts{"interstitial loaded"});
}

// Ready() is left out on purpose. The -1 arrives after a Flush with no tick, so this refusal does
// not wait for the load delay.
TEST_F(LocalAdsMediationTest, LoadsBeforeStartUpFailAtOnce) {
    ads.LoadInterstitial(kInter);
    ads.Flush();
    EXPECT_EQ(events.Take(), Texts{"interstitial loadFailed -1"});
}

TEST_F(LocalAdsMediationTest, WithAnSdkKeyOnlyWellFormedAdUnitsLoad) {
    // Must come before InitializeSdk. With a key the start-up event reports isTestMode as false,
    // hence "initialized" without "test" below.
    ads.SetSdkKey(std::string(86, 'k'));
    ads.InitializeSdk();
    At(1);
    EXPECT_EQ(events.Take(), Texts{"initialized"});
    ads.LoadInterstitial("not-a-unit");
    ads.LoadRewardedAd(kRewarded);
    At(3);
    EXPECT_EQ(events.Take(), (Texts{"interstitial loadFailed -2", "rewarded loaded"}));
    // Four letters of the key in a row are enough to fail, so a shortened key in the log is caught
    // as well as a whole one.
    for (const std::string& line : log->Texts())
        EXPECT_EQ(line.find("kkkk"), std::string::npos) << line;
}

TEST_F(LocalAdsMediationTest, InterstitialClosesOnlyAfterItsFirstSeconds) {
    Ready();
    ads.LoadInterstitial(kInter);
    At(3);
    events.Take();
    ads.ShowInterstitial(kInter, "", "");
    ads.Flush();
    EXPECT_EQ(events.Take(), (Texts{"interstitial displayed", "interstitial revenuePaid"}));
    EXPECT_FALSE(ads.IsInterstitialReady(kInter)) << "shown ads are used up";
    // The ad went up at 3 s and may be closed at 3 + 5 = 8 s. At 7.5 s half a second is left and
    // CloseAd() refuses; at exactly 8 s it succeeds.
    At(3 + options.interstitialClosableAfter - 0.5);
    // An ASSERT, because the lines below dereference the overlay.
    ASSERT_TRUE(ads.overlay());
    EXPECT_FALSE(ads.overlay()->canClose);
    EXPECT_DOUBLE_EQ(ads.overlay()->secondsUntilClosable, 0.5);
    EXPECT_FALSE(ads.CloseAd());
    At(3 + options.interstitialClosableAfter);
    EXPECT_TRUE(ads.overlay()->canClose);
    EXPECT_TRUE(ads.CloseAd());
    ads.Flush();
    EXPECT_EQ(events.Take(), Texts{"interstitial hidden"});
    EXPECT_FALSE(ads.overlay());
}

// Shown at 3 s with a 15 s countdown: at 17.75 s there is 0.25 s left, and at 18 s the reward
// arrives while the ad is still up. Closing it afterwards raises just "hidden", with no second
// reward.
TEST_F(LocalAdsMediationTest, RewardedCountdownEndsInTheReward) {
    Ready();
    ads.LoadRewardedAd(kRewarded);
    At(3);
    ads.ShowRewardedAd(kRewarded, "", "");
    At(3 + options.rewardedDuration - 0.25);
    // Drops "loaded", "displayed" and "revenuePaid", and comes after the tick to 17.75 s so that
    // an early reward would be missing from the next check.
    events.Take();
    EXPECT_DOUBLE_EQ(ads.overlay()->rewardSecondsLeft, 0.25);
    At(3 + options.rewardedDuration);
    EXPECT_EQ(events.Take(), Texts{"rewarded rewardReceived"});
    EXPECT_TRUE(ads.overlay()->rewardEarned);
    EXPECT_TRUE(ads.CloseAd());
    ads.Flush();
    EXPECT_EQ(events.Take(), Texts{"rewarded hidden"});
}

TEST_F(LocalAdsMediationTest, RewardedAdClosedEarlyEarnsNothing) {
    Ready();
    ads.LoadRewardedAd(kRewarded);
    At(3);
    ads.ShowRewardedAd(kRewarded, "", "");
    ads.Flush();
    events.Take();
    // Refusing takes the ad off the screen as well, so "hidden" arrives without a CloseAd(). The
    // tick to 33 s goes well past 18 s, where the countdown would have paid out.
    EXPECT_TRUE(ads.RefuseReward());
    At(3 + 2 * options.rewardedDuration);
    EXPECT_EQ(events.Take(), Texts{"rewarded hidden"});
    EXPECT_FALSE(ads.EarnReward()) << "nothing on screen";
}

TEST_F(LocalAdsMediationTest, EarnRewardEndsTheCountdownNow) {
    Ready();
    ads.LoadRewardedAd(kRewarded);
    At(3);
    ads.ShowRewardedAd(kRewarded, "", "");
    ads.Flush();
    events.Take();
    // Earning does not close the ad, so no "hidden" follows. The tick to 33 s passes the
    // countdown's regular end at 18 s, which must not give the reward again.
    EXPECT_TRUE(ads.EarnReward());
    At(3 + 2 * options.rewardedDuration);
    EXPECT_EQ(events.Take(), Texts{"rewarded rewardReceived"}) << "once";
}

TEST_F(LocalAdsMediationTest, ShowFailsWhenNotReadyWhenForcedAndWhileAnotherAdShows) {
    Ready();
    ads.ShowInterstitial(kInter, "", "");
    ads.LoadInterstitial(kInter);
    ads.LoadRewardedAd(kRewarded);
    At(3);
    events.Take();
    // Three shows follow with no tick between them. The first takes the forced failure, -3; the
    // rewarded ad then goes on screen; the third gets -5 while that ad is still up.
    ads.FailNextShow();
    ads.ShowInterstitial(kInter, "", "");
    ads.ShowRewardedAd(kRewarded, "", "");
    ads.ShowInterstitial(kInter, "", "");
    ads.Flush();
    EXPECT_EQ(events.Take(), (Texts{"interstitial displayFailed -3", "rewarded displayed",
                                    "rewarded revenuePaid", "interstitial displayFailed -5"}));
    EXPECT_FALSE(ads.IsInterstitialReady(kInter)) << "a failed display uses the ad up";
}

TEST_F(LocalAdsMediationTest, SecondLoadWhileLoadingIsIgnored) {
    Ready();
    ads.LoadRewardedAd(kRewarded);
    // The load asked at 1 s is due at 3 s; one asked now would be due at 4 s if it counted.
    // Looking at 5 s covers both, so a single "loaded" proves the second was ignored.
    At(2);
    ads.LoadRewardedAd(kRewarded);
    At(5);
    EXPECT_EQ(events.Take(), Texts{"rewarded loaded"});
}

// Member function pointers let one test body run the same steps on the banner and the MREC calls.
// unit is a reference, so it must name a string that outlives the case, such as the constants at
// the top.
struct ViewCase {
    const char* name;
    AdViewPosition position;
    void (LocalAdsMediation::*create)(const std::string&, AdViewPosition);
    void (LocalAdsMediation::*show)(const std::string&);
    void (LocalAdsMediation::*hide)(const std::string&);
    const std::string& unit;
};

TEST_F(LocalAdsMediationTest, VisibleViewPaysAnImpressionWhenShownAndAtEachRefresh) {
    Ready();
    for (const ViewCase& c :
         {ViewCase{"banner", AdViewPosition::BottomCenter, &LocalAdsMediation::CreateBanner,
                   &LocalAdsMediation::ShowBanner, &LocalAdsMediation::HideBanner, kBanner},
          ViewCase{"mrec", AdViewPosition::Centered, &LocalAdsMediation::CreateMrec,
                   &LocalAdsMediation::ShowMrec, &LocalAdsMediation::HideMrec, kMrec}}) {
        std::string name = c.name;
        // Both cases use one clock, so the MREC's start has to lie after the banner's last time,
        // which is 102 s plus five refresh intervals.
        double t = c.position == AdViewPosition::Centered ? 1000 : 100;
        At(t);
        (ads.*c.create)(c.unit, c.position);
        At(t + options.loadDelay);
        EXPECT_EQ(events.Take(), Texts{name + " loaded"}) << "a view loads when it is made";
        EXPECT_TRUE(ads.viewsOnScreen().empty());
        (ads.*c.show)(c.unit);
        ads.Flush();
        EXPECT_EQ(events.Take(), Texts{name + " revenuePaid"});
        ASSERT_EQ(ads.viewsOnScreen().size(), 1u);
        EXPECT_EQ(ads.viewsOnScreen()[0].position, c.position);
        // One tick jumps over two refreshes, and each of them must still pay its own impression
        // instead of being merged into one.
        At(t + options.loadDelay + 2 * options.viewRefreshInterval);
        EXPECT_EQ(events.Take(), (Texts{name + " revenuePaid", name + " revenuePaid"}));
        (ads.*c.hide)(c.unit);
        // Three more intervals pass while the view is hidden, and a hidden view pays nothing.
        At(t + options.loadDelay + 5 * options.viewRefreshInterval);
        EXPECT_TRUE(events.Take().empty());
        EXPECT_TRUE(ads.viewsOnScreen().empty());
    }
}

TEST_F(LocalAdsMediationTest, ShownViewWhoseLoadFailedLoadsAgain) {
    Ready();
    // Has to come before CreateBanner, because creating the view is what starts its first load.
    ads.FailNextLoad();
    ads.CreateBanner(kBanner, AdViewPosition::BottomCenter);
    At(3);
    EXPECT_EQ(events.Take(), Texts{"banner loadFailed -3"});
    // Showing at 3 s starts a new load that is answered at 5 s. The view is already visible by
    // then, so the impression is paid in the same tick, right after "loaded".
    ads.ShowBanner(kBanner);
    At(5);
    EXPECT_EQ(events.Take(), (Texts{"banner loaded", "banner revenuePaid"}));
    ads.DestroyBanner(kBanner);
    At(100);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(LocalAdsMediationTest, FlushWaitsForEventsThatHandlersCauseInTurn) {
    Ready();
    // This handler shows the ad from the delivery thread, while the Flush inside At(3) is waiting.
    // Flush must therefore also wait for "displayed" and "revenuePaid", which are raised only
    // during delivery.
    auto showWhenLoaded = ads.interstitialEvents().loaded.Subscribe(
        [this](const std::string& unit, const AdInfo&) { ads.ShowInterstitial(unit, "", ""); });
    ads.LoadInterstitial(kInter);
    At(3);
    EXPECT_EQ(events.Take(),
              (Texts{"interstitial loaded", "interstitial displayed", "interstitial revenuePaid"}));
}

TEST_F(LocalAdsMediationTest, OptionsComeFromTheSettings) {
    auto settings = engine::Settings::FromJson({{"ads.mediation.loadDelay", 0.5},
                                                {"ads.mediation.fillRate", 3.0},
                                                {"ads.mediation.initializeDelay", -2}});
    // Out-of-range values are pulled to the nearest limit: a fill rate of 3.0 becomes 1.0 and a
    // delay of -2 becomes 0. A key that is absent keeps its default, as rewardedDuration shows.
    LocalAdsMediationOptions read = LocalAdsMediationOptions::FromSettings(settings);
    EXPECT_DOUBLE_EQ(read.loadDelay, 0.5);
    EXPECT_DOUBLE_EQ(read.fillRate, 1.0);
    EXPECT_DOUBLE_EQ(read.initializeDelay, 0.0);
    EXPECT_DOUBLE_EQ(read.rewardedDuration, LocalAdsMediationOptions{}.rewardedDuration);
}

// A shown ad's answers under each fault: the rewarded ad is watched to its reward at 3 + 15 s
// and closed at once; the interstitial is closed as soon as it may be (3 + 5 s).
TEST_F(LocalAdsMediationTest, FaultsShapeTheAnswersOfAShownAd) {
    struct Case {
        AdFault fault;
        AdFormat format;
        // What arrives by the time the ad was closed, and what arrives lateBy seconds later.
        Texts byClose, afterLate;
        bool onLateThread;
    };
    // Later than either ad stays on screen.
    constexpr double kLateBy = 20;
    const Texts interAnswers{"interstitial displayed", "interstitial revenuePaid",
                             "interstitial hidden"};
    // "twice" doubles displayed, rewardReceived and hidden, and "late" delays the same three;
    // revenuePaid comes once and on time in both. With "late", displayed is due at 3 + 20 = 23 s,
    // after both closing times, 8 s and 18 s, so byClose holds revenuePaid alone.
    const Case cases[] = {
        {AdFault::none, AdFormat::Interstitial, interAnswers, {}, false},
        {AdFault::never, AdFormat::Interstitial, {}, {}, false},
        {AdFault::twice,
         AdFormat::Interstitial,
         {"interstitial displayed", "interstitial displayed", "interstitial revenuePaid",
          "interstitial hidden", "interstitial hidden"},
         {},
         false},
        {AdFault::late,
         AdFormat::Interstitial,
         {"interstitial revenuePaid"},
         {"interstitial displayed", "interstitial hidden"},
         true},
        {AdFault::none,
         AdFormat::Rewarded,
         {"rewarded displayed", "rewarded revenuePaid", "rewarded rewardReceived",
          "rewarded hidden"},
         {},
         false},
        {AdFault::never, AdFormat::Rewarded, {}, {}, false},
        {AdFault::twice,
         AdFormat::Rewarded,
         {"rewarded displayed", "rewarded displayed", "rewarded revenuePaid",
          "rewarded rewardReceived", "rewarded rewardReceived", "rewarded hidden",
          "rewarded hidden"},
         {},
         false},
        {AdFault::late,
         AdFormat::Rewarded,
         {"rewarded revenuePaid"},
         {"rewarded displayed", "rewarded rewardReceived", "rewarded hidden"},
         true},
    };
    for (const Case& c : cases) {
        LocalAdsMediation faulty{options};
        EventRecord record;
        record.Listen(faulty);
        faulty.InitializeSdk();
        faulty.Tick(1);
        faulty.SetFault(c.fault, kLateBy);
        const bool rewarded = c.format == AdFormat::Rewarded;
        rewarded ? faulty.LoadRewardedAd(kRewarded) : faulty.LoadInterstitial(kInter);
        faulty.Tick(3);
        faulty.Flush();
        record.Take();
        // Take() does not clear the thread ids, so this count is the index of the first event
        // raised by the show.
        const std::size_t before = record.threads().size();
        rewarded ? faulty.ShowRewardedAd(kRewarded, "", "")
                 : faulty.ShowInterstitial(kInter, "", "");
        const double closeAt =
            3 + (rewarded ? options.rewardedDuration : options.interstitialClosableAfter);
        faulty.Tick(closeAt);
        // Under "never" no ad is up to be closed, so CloseAd() returns false.
        EXPECT_EQ(faulty.CloseAd(), c.fault != AdFault::never) << AdFaultName(c.fault);
        faulty.Flush();
        EXPECT_EQ(record.Take(), c.byClose) << AdFaultName(c.fault);
        faulty.Tick(closeAt + kLateBy);
        faulty.Flush();
        EXPECT_EQ(record.Take(), c.afterLate) << AdFaultName(c.fault);
        auto threads = record.threads();
        for (std::size_t i = before; i < threads.size(); ++i)
            EXPECT_NE(threads[i], std::this_thread::get_id());
        // Under "never" the last entry is an event from before the show, so back() is still valid
        // and is not the late thread.
        EXPECT_EQ(threads.back() == faulty.lateDeliveryThreadId(), c.onLateThread)
            << AdFaultName(c.fault);
        EXPECT_FALSE(faulty.overlay()) << "nothing stays on screen";
    }
}

TEST_F(LocalAdsMediationTest, FaultComesFromTheSettingsAndAnUnknownOneIsNone) {
    for (auto [text, fault] :
         {std::pair{"late", AdFault::late}, std::pair{"twice", AdFault::twice},
          std::pair{"never", AdFault::never}, std::pair{"sometimes", AdFault::none}}) {
        auto settings = engine::Settings::FromJson(
            {{"ads.mediation.fault", text}, {"ads.mediation.lateBy", 0.5}});
        LocalAdsMediationOptions read = LocalAdsMediationOptions::FromSettings(settings);
        EXPECT_EQ(read.fault, fault) << text;
        EXPECT_DOUBLE_EQ(read.lateBy, 0.5);
        // Building from the options is enough to set the fault; SetFault is not needed.
        EXPECT_EQ(LocalAdsMediation(read).fault(), fault);
    }
}

TEST(LocalAdsMediationDriverTest, SceneFramesMoveTheStandInOnWithUnscaledTime) {
    auto log = engine::LogCapture::Install();
    engine::Scene scene;
    auto ads = std::make_shared<LocalAdsMediation>();
    scene.GetSystem<LocalAdsMediationDriver>().Drive(ads);
    // Scaled time stands still from here on, so start-up can end only if the driver passes on
    // unscaled time: not yet at 0.75 s, but at 1 s.
    scene.clock().SetTimeScale(0);
    ads->InitializeSdk();
    scene.Advance(0.75, 0.25);
    EXPECT_FALSE(ads->IsInitialized());
    scene.Advance(0.25, 0.25);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(scene.GetSystem<LocalAdsMediationDriver>().driven().size(), 1u);
    ads.reset();
    scene.Frame(0.25);
    EXPECT_TRUE(scene.GetSystem<LocalAdsMediationDriver>().driven().empty());
    log->Uninstall();
}

}  // namespace
}  // namespace sdk
